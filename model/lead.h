// A lead: a story idea with its ratings, truth, difficulty, photos and word-game text.
#pragma once
#include <cstdint>
#include <vector>

#include "model/action_result.h"
#include "model/photo.h"
#include "model/serializable.h"
#include "model/story_text.h"

class SCompany;
class SGame;

enum SLeadState : int32_t {
  kLeadExamined = 0,
  kLeadNew = 1,
  kLeadFading = 2,
  kLeadLimitedTime = 3,
  kLeadExaminedDying = 4,
  kLeadDead = 5,
};

// The bitmap names of the lead-state icons, by state.
extern const char* const gLeadStateIcons[6];

class SLead : public SSerializable {
 public:
  SLead();
  ~SLead() override;
  SLead(const SLead&) = delete;
  SLead& operator=(const SLead&) = delete;

  // A new lead read from a saved record (the story copies of saved issues).
  static SLead* CreateFromFile(SSaveReader& file, int companyIndex);

  int32_t ratingA = 0, ratingB = 0, ratingC = 0, ratingD = 0;
  int32_t truth = 0;
  // From here to prevRatingD the fields are saved as one 50-byte block.
  int32_t state = kLeadNew;
  uint8_t photoTakenLastTurn = 0;
  int32_t selectedPhoto = -1;
  float price = 0;
  uint8_t untouched = 0;
  uint8_t placed = 0;
  uint8_t photographerAssigned = 0;
  uint8_t reporterAssigned = 0;
  int32_t weeksLeft = 0;
  int32_t startDifficulty = 0;
  int32_t difficulty = 0;
  int32_t prevTruth = 0;
  int32_t prevRatingA = 0, prevRatingB = 0, prevRatingC = 0, prevRatingD = 0;
  uint8_t purchased = 0;
  std::vector<SPhotoPtr> photos;
  SStoryText storyText;
  uint8_t sued = 0;
  int32_t userStoryIndex = -1;
  // Set when a photographer adds a photo, cleared when the day's results were shown; not saved. (The saved
  // photoTakenLastTurn belongs to the photographers' every-other-day rule.)
  uint8_t newPhoto = 0;
  // On a story copy in an issue: the lead it was made from (set by SIssue::PlaceStory; not saved, so copies
  // read from a file have none). Compared, never followed.
  const SLead* sourceLead = nullptr;

  // Fills the lead for the player company (-1) or competitor slot 0..3.
  void Generate(int companyIndex);
  void SetRatingA(int32_t value);
  void SetRatingB(int32_t value);
  void SetRatingC(int32_t value);
  void SetRatingD(int32_t value);
  // A zero photo when the lead has none, selected.
  void EnsurePhoto();
  void SelectBestPhoto();
  bool IsPerfectStory();
  // The selected photo, or null when selectedPhoto names no photo of the list.
  SPhoto* SelectedPhoto() const;
  // Removes photo index from the list (the later photos move down). The selection stays on the photo it
  // named: its index moves down with it, and becomes -1 when the selected photo itself was removed. False,
  // with nothing changed, for an index outside the list.
  bool RemovePhoto(int index);
  // True when a reporter or a photographer works on the lead.
  bool IsAssigned() const { return reporterAssigned || photographerAssigned; }
  // The player-written story's texts when the lead uses one that the store holds, else the word game's.
  const char* GetHeadline() const;
  const char* GetStoryBody() const;

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;
};

// A lead holds at most this many photos before one must go (the photo disposal of the day's results).
constexpr int kPhotoStripSize = 5;
// The day's results' photo check over the company's leads with a full strip (five photos or more): each
// photo in order by its value sum (A to D capped at 10, truth at 100); the first photo summing to zero is
// removed at once and ends that lead's check, while a non-zero photo before it means the results must
// show. Returns whether they must.
bool RunPhotoCheck(SCompany& company);
// The first lead of the company, in list order, whose strip is full and needs a disposal; null when none.
SLead* FirstLeadToDispose(const SCompany& company);
// The photo disposal: removes photo index of a lead of the player (the selection stays on the photo it
// named, or none) and reports the tutorial's disposal action. kNotAvailable for no such lead or photo.
SActionResult DiscardPhoto(SGame& game, SLead* lead, int index);
// Clears the new-photo flag of every lead of the company (the day's results were seen or skipped).
void ClearNewPhotoFlags(SCompany& company);

// The lead lists' sort key, 0..9: A, B, C, D (lead plus selected photo, each part capped at 10), truth
// (each part capped at 100), start difficulty, assigned, photo count, state, headline. 9 at program start;
// not saved.
extern int32_t gLeadSortKey;
// True when a's value under gLeadSortKey is strictly less than b's; false for equal values, a null lead or
// a key outside 0..9.
bool CompareLeads(const SLead* a, const SLead* b);
// The mirror of CompareLeads (descending sort).
bool CompareLeadsReversed(const SLead* a, const SLead* b);
