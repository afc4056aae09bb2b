// Lead generation, the rating setters, photo selection, the text accessors and the lead's saved record.
#include "model/lead.h"

#include <algorithm>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/player_stories.h"
#include "model/tutorial.h"

// Indexed by SLeadState, so the order must follow the enum: kLeadFading, 2, shows "new lead blank
// icon". Load forces a state outside 0 to 5 back to kLeadExamined, which keeps the index within
// these six entries.
const char* const gLeadStateIcons[6] = {
    "examined lead icon",       "new lead icon",   "new lead blank icon", "limited time lead icon",
    "examined-dying lead icon", "dead lead icon",
};

namespace {

// This and the record size below go to file.Count when Load reads how many photos follow.
constexpr uint32_t kMaxPhotosOnFile = 4096;
constexpr size_t kPhotoRecordBytes = 21;

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return std::min(std::max(v, low), high); }
// Limits only from above; a negative value passes through unchanged.
int32_t Cap(int32_t v, int32_t cap) { return std::min(v, cap); }

// Values read from a save file are kept within a range the rules' arithmetic can never overflow; every
// value the game itself produces lies well inside it.
constexpr int32_t kSaneLimit = 1000000;
int32_t Sane(int32_t v) { return Clamp(v, -kSaneLimit, kSaneLimit); }

}  // namespace

SLead::SLead() = default;  // the story text starts reset

SLead::~SLead() {
  // A bought freelance lead is also listed in the week's offer; leave no dangling entry there.
  if (purchased && gGame) {
    auto& offer = gGame->freelanceLeads;
    offer.erase(std::remove(offer.begin(), offer.end(), this), offer.end());
  }
}

// The lead is allocated here and handed over as a plain pointer, so the caller has to delete it.
SLead* SLead::CreateFromFile(SSaveReader& file, int companyIndex) {
  SLead* lead = new SLead();
  lead->Load(file, companyIndex);
  return lead;
}

void SLead::SetRatingA(int32_t value) { ratingA = Clamp(value, 0, 10); }
void SLead::SetRatingB(int32_t value) { ratingB = Clamp(value, 0, 10); }
void SLead::SetRatingC(int32_t value) { ratingC = Clamp(value, 0, 10); }
void SLead::SetRatingD(int32_t value) { ratingD = Clamp(value, 0, 10); }

// Rebuilds the lead in place as a new one. The story text has to be generated before the photo,
// which is composed from it. The fields price, sued, newPhoto and sourceLead are not reset here,
// so a reused lead keeps their old values.
void SLead::Generate(int companyIndex) {
  userStoryIndex = -1;
  if (gGameMode != kModeTutorial) {
    SUserContent& store = GetUserContent();
    if (store.enabled) {
      int32_t n = store.count;
      // The size of the store picks the range of the draw, 21 for up to 15 stories and 9 for more;
      // only a draw of 2 gives the lead a player's story.
      int draw = n <= 15 ? RandomNumber(21) : RandomNumber(9);
      if (draw == 2) userStoryIndex = RandomBetween(0, n - 1);
    }
  }
  SCompany* company = gGame ? gGame->Company(companyIndex) : nullptr;
  // Blank counters stand in when there is no company, so the bonus lines below need no null test.
  const SCompanyCounters zero{};
  const SCompanyCounters& bonuses = company ? static_cast<const SCompanyCounters&>(*company) : zero;

  purchased = 0;
  storyText.Generate();
  photos.clear();
  photoTakenLastTurn = 0;
  state = kLeadNew;
  weeksLeft = 4;
  placed = 0;
  startDifficulty = Clamp(1 + RandomNumber(10), 1, 10);

  ratingA = ratingB = ratingC = ratingD = 0;
  // Harder leads start with less truth: difficulty 10 gives 5 and difficulty 1 gives 50.
  truth = 5 * (11 - startDifficulty);
  // Each bonus has a draw of its own, so a lead may get one and miss the others. They are added
  // directly, without the setters' limits; the photo scoring and the perfect-story test cap the
  // values when they read them.
  if (RandomNumber(101) > 75) truth += bonuses.truthBonus;
  if (RandomNumber(101) > 75) ratingA += bonuses.leadBonusA;
  if (RandomNumber(101) > 75) ratingB += bonuses.leadBonusB;
  if (RandomNumber(101) > 75) ratingC += bonuses.leadBonusC;
  if (RandomNumber(101) > 75) ratingD += bonuses.leadBonusD;

  // startDifficulty keeps the value before the bonus, which is also the one the lead lists sort
  // by. The working difficulty may drop to 0: a start of 2 with a bonus of 3 gives -1, raised to
  // 0.
  difficulty = startDifficulty;
  if (RandomNumber(101) > 75) difficulty -= bonuses.difficultyBonus;
  difficulty = Clamp(difficulty, 0, 10);
  untouched = 1;

  auto photo = std::make_shared<SPhoto>();
  photo->Compose(storyText);
  // In tutorial lesson 2 the lead starts without a photo. The selection is still set to 0 below,
  // but SelectedPhoto returns null until the list has an entry there.
  if (!(gGameMode == kModeTutorial && gTutorialLesson == 2)) {
    photo->startPhoto = 1;
    photos.push_back(std::move(photo));
  }
  selectedPhoto = 0;
  photographerAssigned = 0;
  reporterAssigned = 0;
  // The previous ratings start at 0 even when a bonus has raised a rating, so that bonus counts as
  // a change from the start. The previous truth already includes its bonus.
  prevRatingA = prevRatingB = prevRatingC = prevRatingD = 0;
  prevTruth = truth;
}

// Tests only whether the list is empty: a lead that has photos but no valid selection is left as
// it is.
void SLead::EnsurePhoto() {
  if (!photos.empty()) return;
  auto photo = std::make_shared<SPhoto>();
  photo->Compose(storyText);
  // Zeroed after Compose, so the photo adds nothing to the story whatever values composing gave
  // it.
  photo->ratingA = photo->ratingB = photo->ratingC = photo->ratingD = 0;
  photo->truth = 0;
  photos.push_back(std::move(photo));
  selectedPhoto = 0;
}

// Starts from the current choice and moves only to a strictly better photo. With sums 30, 45 and
// 45, a selection of 0 moves to 1, while a selection of 2 stays where it is.
void SLead::SelectBestPhoto() {
  EnsurePhoto();
  // The selection may be -1 after RemovePhoto, or out of range from a file; it must name a real
  // photo before it is used as an index below.
  if (selectedPhoto < 0 || static_cast<size_t>(selectedPhoto) >= photos.size()) selectedPhoto = 0;
  auto score = [](const SPhoto& p) {
    return int64_t(Cap(p.ratingA, 10)) + Cap(p.ratingB, 10) + Cap(p.ratingC, 10) + Cap(p.ratingD, 10) +
           Cap(p.truth, 100);
  };
  int64_t best = score(*photos[selectedPhoto]);
  for (size_t i = 0; i < photos.size(); ++i) {
    int64_t s = score(*photos[i]);
    if (s > best) {
      best = s;
      selectedPhoto = static_cast<int32_t>(i);
    }
  }
}

// Every rating of the lead and its selected photo must reach 10 together, and truth must reach
// 100. A lead's 6 with a photo's 4 passes. Each part is capped before adding, so a high rating
// cannot make up for a low one elsewhere. A lead without photos gets a zero photo from EnsurePhoto
// as a side effect.
bool SLead::IsPerfectStory() {
  EnsurePhoto();
  const SPhoto* p = SelectedPhoto();
  auto rating = [](int32_t a, int32_t b) { return int64_t(Cap(a, 10)) + Cap(b, 10) >= 10; };
  if (!p) return false;
  return rating(ratingA, p->ratingA) && rating(ratingB, p->ratingB) && rating(ratingC, p->ratingC) &&
         rating(ratingD, p->ratingD) && int64_t(Cap(truth, 100)) + Cap(p->truth, 100) >= 100;
}

// The pointer does not keep the photo alive; it must not be used after the last holder has let the
// photo go.
SPhoto* SLead::SelectedPhoto() const {
  if (selectedPhoto < 0 || static_cast<size_t>(selectedPhoto) >= photos.size()) return nullptr;
  return photos[selectedPhoto].get();
}

bool SLead::RemovePhoto(int index) {
  if (index < 0 || size_t(index) >= photos.size()) return false;
  photos.erase(photos.begin() + index);
  // With photo 3 selected, removing photo 1 moves the selection to 2, which is the same photo.
  if (selectedPhoto == index) selectedPhoto = -1;
  else if (selectedPhoto > index) selectedPhoto -= 1;
  return true;
}

bool RunPhotoCheck(SCompany& company) {
  bool show = false;
  for (SLead* lead : company.leads) {
    if (!lead || lead->photos.size() < size_t(kPhotoStripSize)) continue;
    for (size_t i = 0; i < lead->photos.size(); ++i) {
      const SPhoto* p = lead->photos[i].get();
      // An empty entry counts as a sum of zero and is removed like a worthless photo.
      const int64_t sum = p ? int64_t(Cap(p->ratingA, 10)) + Cap(p->ratingB, 10) + Cap(p->ratingC, 10) +
                                  Cap(p->ratingD, 10) + Cap(p->truth, 100)
                            : 0;
      // With sums 0, 20, 20, 20 and 20 the first photo goes and this lead does not ask for the
      // results. With 20, 0, 20, 20 and 20 the second goes, but the first has already set show.
      if (sum != 0) {
        show = true;
        continue;
      }
      // Read before the removal, because RemovePhoto sets the selection to -1 when it removes the
      // chosen photo.
      const bool chosen = lead->selectedPhoto == int32_t(i);
      lead->RemovePhoto(int(i));
      // The lead's chosen photo was the worthless one (a new lead's blank photo is chosen): its best
      // remaining photo takes its place, so the story is never placed without one.
      if (chosen && !lead->photos.empty()) lead->SelectBestPhoto();
      // The removal has shifted the later photos down, so the loop must not go on with its old
      // index; one removal per lead is the rule.
      break;
    }
  }
  return show;
}

SLead* FirstLeadToDispose(const SCompany& company) {
  for (SLead* lead : company.leads)
    if (lead && lead->photos.size() >= size_t(kPhotoStripSize)) return lead;
  return nullptr;
}

SActionResult DiscardPhoto(SGame& game, SLead* lead, int index) {
  // Only leads in the player's own list qualify, matched by pointer.
  if (!game.player || !lead ||
      std::find(game.player->leads.begin(), game.player->leads.end(), lead) == game.player->leads.end())
    return SActionResult::kNotAvailable;
  // The tutorial hears of the action only once a photo has really gone.
  if (!lead->RemovePhoto(index)) return SActionResult::kNotAvailable;
  ReportTutorialAction(tutorial_actions::kThrowPhotoAway);
  return SActionResult::kDone;
}

void ClearNewPhotoFlags(SCompany& company) {
  for (SLead* lead : company.leads)
    if (lead) lead->newPhoto = 0;
}

int32_t gLeadSortKey = 9;

namespace {

// -1, 0 or 1 as a's value under the lead key is below, equal to or above b's.
int CompareLeadValues(const SLead& a, const SLead& b, int32_t key) {
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  // Lead and selected photo, each part capped first, the sum not capped; compared as unsigned values.
  auto withPhoto = [](int32_t lead, const SPhoto* photo, int32_t SPhoto::*field, int32_t cap) {
    // A negative part passes the cap and turns into a large unsigned number, so -1 counts as
    // 4294967295 and sorts above every ordinary value.
    uint64_t total = uint32_t(Cap(lead, cap));
    if (photo) total += uint32_t(Cap(photo->*field, cap));
    return total;
  };
  const SPhoto* pa = a.SelectedPhoto();
  const SPhoto* pb = b.SelectedPhoto();
  switch (key) {
    case 0: return order(withPhoto(a.ratingA, pa, &SPhoto::ratingA, 10), withPhoto(b.ratingA, pb, &SPhoto::ratingA, 10));
    case 1: return order(withPhoto(a.ratingB, pa, &SPhoto::ratingB, 10), withPhoto(b.ratingB, pb, &SPhoto::ratingB, 10));
    case 2: return order(withPhoto(a.ratingC, pa, &SPhoto::ratingC, 10), withPhoto(b.ratingC, pb, &SPhoto::ratingC, 10));
    case 3: return order(withPhoto(a.ratingD, pa, &SPhoto::ratingD, 10), withPhoto(b.ratingD, pb, &SPhoto::ratingD, 10));
    case 4: return order(withPhoto(a.truth, pa, &SPhoto::truth, 100), withPhoto(b.truth, pb, &SPhoto::truth, 100));
    case 5: return order(a.startDifficulty, b.startDifficulty);
    case 6: return order(a.IsAssigned(), b.IsAssigned());
    case 7: return order(a.photos.size(), b.photos.size());
    case 8: return order(a.state, b.state);
    case 9: {
      const char* ha = a.GetHeadline();
      const char* hb = b.GetHeadline();
      // Bytes are compared unsigned, so bytes of 128 and up sort after plain ASCII letters.
      const auto* x = reinterpret_cast<const unsigned char*>(ha ? ha : "");
      const auto* y = reinterpret_cast<const unsigned char*>(hb ? hb : "");
      while (*x && *x == *y) ++x, ++y;
      // The loop stops at the first difference or at the end of the text. "Cat" against "Cats"
      // compares 0 with 's', so the shorter headline comes first.
      return order(*x, *y);
    }
  }
  // An unknown key makes all leads equal, so both predicates return false.
  return 0;
}

}  // namespace

bool CompareLeads(const SLead* a, const SLead* b) { return a && b && CompareLeadValues(*a, *b, gLeadSortKey) < 0; }

bool CompareLeadsReversed(const SLead* a, const SLead* b) {
  // Tests for above rather than negating CompareLeads, so equal leads give false in both
  // directions, as a sort predicate must.
  return a && b && CompareLeadValues(*a, *b, gLeadSortKey) > 0;
}

const char* SLead::GetHeadline() const {
  if (userStoryIndex >= 0) {
    SUserContent& store = GetUserContent();
    if (store.Names(userStoryIndex)) return store.Headline(userStoryIndex);
  }
  return storyText.Headline();
}

const char* SLead::GetStoryBody() const {
  if (userStoryIndex >= 0) {
    SUserContent& store = GetUserContent();
    if (store.Names(userStoryIndex)) return store.Body(userStoryIndex);
  }
  return storyText.Body();
}

// Fields go out in exactly the order Load reads them, with no tags between them; a change here
// needs the same change there.
void SLead::Save(SSaveWriter& file, int companyIndex) {
  // The 50-byte block, alignment bytes written as zeros.
  file.S32(state);
  file.U8(photoTakenLastTurn);
  file.U8(0);
  file.U8(0);
  file.U8(0);
  file.S32(selectedPhoto);
  file.F32(price);
  file.U8(untouched);
  file.U8(placed);
  file.U8(photographerAssigned);
  file.U8(reporterAssigned);
  file.S32(weeksLeft);
  file.S32(startDifficulty);
  file.S32(difficulty);
  file.S32(prevTruth);
  file.S32(prevRatingA);
  file.S32(prevRatingB);
  file.S32(prevRatingC);
  // Only the low two bytes of prevRatingD fit in the block. A value of 300 is written as 44 and 1,
  // and Load joins them again as 44 + 256. Values outside 0 to 65535 do not survive the trip.
  file.U8(static_cast<uint8_t>(prevRatingD & 0xFF));
  file.U8(static_cast<uint8_t>((prevRatingD >> 8) & 0xFF));

  storyText.Save(file, companyIndex);
  file.S32(ratingA);
  file.S32(ratingB);
  file.S32(ratingC);
  file.S32(ratingD);
  file.S32(truth);
  file.U32(static_cast<uint32_t>(photos.size()));
  for (const SPhotoPtr& photo : photos) photo->SaveRecord(file);
  file.U8(purchased);
  file.S32(userStoryIndex);
}

void SLead::Load(SSaveReader& file, int companyIndex) {
  state = file.S32();
  // The state picks the lead list's icon; an unknown one from a damaged file shows as examined.
  if (state < kLeadExamined || state > kLeadDead) state = kLeadExamined;
  photoTakenLastTurn = file.U8();
  // The three alignment bytes are read and dropped to keep the reader in step with the record.
  file.U8();
  file.U8();
  file.U8();
  // Kept as read, without a range check; SelectedPhoto answers null for an index outside the list.
  selectedPhoto = file.S32();
  price = file.F32();
  untouched = file.U8();
  placed = file.U8();
  photographerAssigned = file.U8();
  reporterAssigned = file.U8();
  weeksLeft = file.S32();
  startDifficulty = file.S32();
  difficulty = file.S32();
  prevTruth = file.S32();
  prevRatingA = file.S32();
  prevRatingB = file.S32();
  prevRatingC = file.S32();
  uint32_t low = file.U8();
  uint32_t high = file.U8();
  prevRatingD = static_cast<int32_t>(low | high << 8);

  // Has to come before the photos, because composing their pictures below uses this text.
  storyText.Load(file, companyIndex);
  ratingA = file.S32();
  ratingB = file.S32();
  ratingC = file.S32();
  ratingD = file.S32();
  truth = file.S32();

  photos.clear();
  uint32_t count = 0;
  file.Count(count, kMaxPhotosOnFile, kPhotoRecordBytes);
  // Recomposing the pictures on load must not change a photo's truth through the story's one-time bonus,
  // nor use the bonus up. The flag still moves from photo to photo while they are composed, so loading
  // makes the same draws as composing the photos one after another.
  const uint8_t bonusUsed = storyText.photoBonusUsed;
  // Stops as soon as the reader reports a failure, so a short file does not run through the whole
  // count.
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    SPhotoPtr photo = SPhoto::LoadFromFile(file);
    const int32_t savedTruth = photo->truth;
    photo->Compose(storyText);
    photo->truth = savedTruth;
    photos.push_back(std::move(photo));
  }
  storyText.photoBonusUsed = bonusUsed;
  // Runs after all these fields are read and limits each to a million either way; the photos'
  // values get the same treatment below.
  for (int32_t* v : {&ratingA, &ratingB, &ratingC, &ratingD, &truth, &prevTruth, &prevRatingA, &prevRatingB,
                     &prevRatingC, &prevRatingD, &weeksLeft, &startDifficulty, &difficulty}) {
    *v = Sane(*v);
  }
  for (const SPhotoPtr& photo : photos) {
    for (int32_t* v : {&photo->ratingA, &photo->ratingB, &photo->ratingC, &photo->ratingD, &photo->truth}) *v = Sane(*v);
  }
  purchased = file.U8();
  userStoryIndex = file.S32();
  // The store may now hold fewer stories than when the lead was saved; the lead then falls back to
  // its word game text.
  if (userStoryIndex < 0 || userStoryIndex >= GetUserContent().count) userStoryIndex = -1;
}
