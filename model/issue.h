// One week's edition of a paper: twenty story slots (two per page), price, sales and subscribers.
#pragma once
#include <cstdint>
#include <vector>

#include "model/serializable.h"

class SLead;

constexpr int kIssueSlots = 20;

class SIssue : public SSerializable {
 public:
  // An empty issue for loading.
  SIssue();
  // A new empty issue numbered after the game's current week.
  SIssue(int32_t identity, uint32_t pages, float price);
  ~SIssue() override;
  SIssue(const SIssue&) = delete;
  SIssue& operator=(const SIssue&) = delete;

 private:
  static uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
  }

 public:

  // A number no other issue of this run has had; never saved.
  const uint64_t serial = NextSerial();

  SLead* stories[kIssueSlots] = {};
  float price = 0;
  uint32_t pages = 0;
  int32_t sales = 0;
  int32_t subscribers = 0;
  uint32_t spare = 0;
  uint32_t number = 0;
  int32_t identity = 0;

  // Marks the lead placed and puts a story copy of it (its ratings plus the selected photo's) in the slot.
  // An occupied or out-of-range slot is left alone.
  void PlaceStory(SLead* lead, int slot);
  // Empties a slot: its story copy is deleted. An empty or out-of-range slot is left alone.
  void ClearSlot(int slot);
  // Empties every slot in use.
  void ClearSlots();
  // The slot holding the lead's story: the copy made from that lead, or else the first copy without a
  // source whose headline equals the lead's; -1 when none.
  int FindStory(const SLead* lead) const;
  // Takes the lead's story out of the issue and clears the lead's placed flag (also when no slot holds it,
  // so the lead can always be placed again). True when a slot was emptied.
  bool RemoveStory(SLead* lead);
  // Makes the lead's story again in the slot that holds it, from the lead as it is now (its photo or texts
  // changed). False when no slot holds it.
  bool ReplaceStory(SLead* lead);
  double ComputeQuality() const;
  float PageScore(int page) const;
  int32_t AverageTruth() const;
  float RatingDemand(const float weights[4], const int32_t totals[4], int32_t marketSize, float factor) const;
  // The price readers accept, from the front page, fame and perception.
  double FairPrice(int32_t fame, int32_t perception) const;
  void ComputeSales(const float weights[4], const int32_t totals[4], int32_t marketSize, int32_t fame,
                    int32_t perception);
  // The number of slots in use on this issue's pages (2 x pages, at most twenty).
  int UsedSlots() const;

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;

  // The compact form of an archived issue that no paper has as its current issue any more: its story copies
  // are kept as the bytes of their save records, compressed, together with the figures the archive screen
  // and the end of the game read (quality, page scores, average truth, the stories and the untrue ones).
  // Only the form changes: Save writes the same bytes, the figures are the same, and Unpack makes story
  // copies equal to those a save and load would give. A packed issue has no story objects (stories[] are
  // null); only Unpack (the issue viewers, the HTML export) brings them back.
  void Pack();
  // False, with the issue left packed, when the packed bytes do not read back (they always do).
  bool Unpack();
  bool Packed() const { return packedSize_ != 0; }
  // A screen that shows the story copies holds the issue meanwhile: the first hold makes a packed issue
  // whole, Pack leaves a held issue alone, and the last release packs it again if the first hold found it
  // packed.
  void Hold();
  void Release();
  // The stories in the issue's slots and those among them with a truth under 50, packed or not.
  void CountStories(int* stories, int* untrue) const;

 private:
  void WriteSlots(SSaveWriter& file, int companyIndex);

  int holds_ = 0;
  bool packOnRelease_ = false;
  std::vector<uint8_t> packed_;  // the compressed slot records
  uint32_t packedSize_ = 0;      // their size uncompressed, layer names included; 0 when not packed
  uint32_t packedSlotsSize_ = 0;  // the part of it that is the slot records
  uint32_t packedFilled_ = 0;
  int32_t packedUntrue_ = 0;
  int32_t packedAverageTruth_ = 0;
  double packedQuality_ = 0;
  float packedPageScores_[kIssueSlots / 2] = {};
};

// Scales a score by the issue's page count: x0.5, 0.85, 1.25, 1.75, 2.5 for 2 to 10 pages.
float ApplyPageCountFactor(const SIssue* issue, float value);
