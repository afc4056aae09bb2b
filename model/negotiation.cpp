// The settlement talks: motion profiles, the mood and the plaintiff's answer to counter-offers.
#include "model/negotiation.h"

#include <algorithm>
#include <cstdint>

#include "model/lawsuit.h"
#include "model/randomness.h"

namespace {

struct Profile {
  int32_t chance, successStep, failStep;
};
constexpr Profile kSure = {75, 1, -2};
constexpr Profile kEven = {50, 1, -1};
constexpr Profile kLongShot = {25, 2, -1};

// Threaten, soothe, compliment for each of the six ways to share the profiles out.
const Profile* const kShares[6][3] = {
    {&kSure, &kEven, &kLongShot},     {&kEven, &kSure, &kLongShot},
    {&kEven, &kLongShot, &kSure},     {&kSure, &kLongShot, &kEven},
    {&kLongShot, &kSure, &kEven},     {&kLongShot, &kEven, &kSure},
};

// Thresholds by mood 1..10, in percent: accept, the three bands, and the cut as a share of the first asking
// sum. Offers and sums are whole dollars, so the tests and the cut are worked in whole numbers.
struct MoodRow {
  int64_t accept, band1, band2, band3, step;
};
constexpr MoodRow kMoodTable[10] = {
    {95, 70, 45, 20, 1}, {90, 66, 42, 18, 2}, {85, 62, 39, 16, 3}, {80, 58, 36, 14, 4}, {75, 54, 33, 12, 5},
    {70, 50, 30, 10, 6}, {65, 46, 27, 8, 7},  {60, 42, 24, 6, 8},  {55, 38, 21, 4, 9},  {50, 34, 18, 2, 10},
};

// offer >= percent % of amount, exactly.
bool AtLeast(int64_t offer, int64_t percent, int64_t amount) { return offer * 100 >= percent * amount; }

// percent % of amount, rounded to the nearest dollar (halves away from zero).
int64_t PercentOf(int64_t percent, int64_t amount) {
  const int64_t scaled = percent * amount;
  return scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100);
}

bool RunMotion(SNegotiation& talks, int32_t chance, int32_t success, int32_t fail) {
  --talks.motionsLeft;
  bool ok = 1 + RandomNumber(100) <= chance;
  talks.mood += ok ? success : fail;
  return ok;
}

}  // namespace

void SNegotiation::Init() {
  const Profile* const* share = kShares[RandomNumber(6)];
  threatenChance = share[0]->chance;
  threatenSuccessStep = share[0]->successStep;
  threatenFailStep = share[0]->failStep;
  sootheChance = share[1]->chance;
  sootheSuccessStep = share[1]->successStep;
  sootheFailStep = share[1]->failStep;
  complimentChance = share[2]->chance;
  complimentSuccessStep = share[2]->successStep;
  complimentFailStep = share[2]->failStep;
  lawyer = 1 + RandomNumber(3);
  motionsLeft = 5;
  closed = 0;
  mood = 6;
}

bool SNegotiation::Threaten() { return RunMotion(*this, threatenChance, threatenSuccessStep, threatenFailStep); }
bool SNegotiation::Soothe() { return RunMotion(*this, sootheChance, sootheSuccessStep, sootheFailStep); }
bool SNegotiation::Compliment() {
  return RunMotion(*this, complimentChance, complimentSuccessStep, complimentFailStep);
}

int32_t SNegotiation::ClampMood() {
  if (mood > 10) mood = 10;
  if (mood <= 0) {
    mood = 0;
    closed = 1;
  }
  return mood;
}

bool SNegotiation::EvaluateCounterOffer(SLawsuit* lawsuit, int32_t offer) {
  if (!lawsuit || mood < 1 || mood > 10) return false;
  const MoodRow& row = kMoodTable[mood - 1];
  const int64_t asked = lawsuit->askedSettlement;
  const int64_t base = lawsuit->baseSettlement;
  const int64_t o = offer;
  if (AtLeast(o, row.accept, asked)) return true;

  int moodDrop;
  if (AtLeast(o, row.band1, asked)) {
    moodDrop = 0;
  } else if (AtLeast(o, row.band2, asked)) {
    moodDrop = 1;
  } else if (AtLeast(o, row.band3, asked)) {
    moodDrop = 2;
  } else {
    return false;
  }
  const int64_t lowered = std::clamp<int64_t>(asked - PercentOf(row.step, base), INT32_MIN, INT32_MAX);
  lawsuit->askedSettlement = static_cast<int32_t>(lowered);
  if (!AtLeast(lowered, row.accept, base)) closed = 1;
  if (moodDrop > 0) {
    mood -= moodDrop;
    ClampMood();
  }
  --motionsLeft;
  return false;
}

void SNegotiation::SaveState(SSaveWriter& file) const {
  file.S32(threatenChance);
  file.S32(threatenSuccessStep);
  file.S32(threatenFailStep);
  file.S32(sootheChance);
  file.S32(sootheSuccessStep);
  file.S32(sootheFailStep);
  file.S32(complimentChance);
  file.S32(complimentSuccessStep);
  file.S32(complimentFailStep);
  file.U32(closed);
  file.S32(mood);
  file.S32(lawyer);
  file.S32(motionsLeft);
}

void SNegotiation::LoadState(SSaveReader& file) {
  threatenChance = file.S32();
  threatenSuccessStep = file.S32();
  threatenFailStep = file.S32();
  sootheChance = file.S32();
  sootheSuccessStep = file.S32();
  sootheFailStep = file.S32();
  complimentChance = file.S32();
  complimentSuccessStep = file.S32();
  complimentFailStep = file.S32();
  closed = static_cast<uint8_t>(file.U32() & 0xFF);
  mood = file.S32();
  lawyer = file.S32();
  motionsLeft = file.S32();
  for (int32_t* v : {&threatenChance, &threatenSuccessStep, &threatenFailStep, &sootheChance, &sootheSuccessStep,
                     &sootheFailStep, &complimentChance, &complimentSuccessStep, &complimentFailStep, &motionsLeft,
                     &mood, &lawyer}) {
    *v = *v < -1000 ? -1000 : (*v > 1000 ? 1000 : *v);  // file values within reach of the mood arithmetic
  }
}
