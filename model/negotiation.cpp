// The settlement talks: motion profiles, the mood and the plaintiff's answer to counter-offers.
#include "model/negotiation.h"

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

// Thresholds by mood 1..10: accept, the three bands, and the cut as a share of the first asking sum.
// Single-precision constants, as the plaintiff's arithmetic has always used them.
struct MoodRow {
  float accept, band1, band2, band3, step;
};
constexpr MoodRow kMoodTable[10] = {
    {0.95f, 0.70f, 0.45f, 0.20f, 0.01f}, {0.90f, 0.66f, 0.42f, 0.18f, 0.02f},
    {0.85f, 0.62f, 0.39f, 0.16f, 0.03f}, {0.80f, 0.58f, 0.36f, 0.14f, 0.04f},
    {0.75f, 0.54f, 0.33f, 0.12f, 0.05f}, {0.70f, 0.50f, 0.30f, 0.10f, 0.06f},
    {0.65f, 0.46f, 0.27f, 0.08f, 0.07f}, {0.60f, 0.42f, 0.24f, 0.06f, 0.08f},
    {0.55f, 0.38f, 0.21f, 0.04f, 0.09f}, {0.50f, 0.34f, 0.18f, 0.02f, 0.10f},
};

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
  const double asked = lawsuit->askedSettlement;
  const double base = lawsuit->baseSettlement;
  const double o = offer;
  if (o >= row.accept * asked) return true;

  int moodDrop;
  if (o >= row.band1 * asked) {
    moodDrop = 0;
  } else if (o >= row.band2 * asked) {
    moodDrop = 1;
  } else if (o >= row.band3 * asked) {
    moodDrop = 2;
  } else {
    return false;
  }
  lawsuit->askedSettlement -= static_cast<int32_t>(row.step * base);
  if (lawsuit->askedSettlement < row.accept * base) closed = 1;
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
