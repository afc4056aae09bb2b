// Issues: placing stories, the quality and page scores, demand and sales, and the issue's saved record.
#include "model/issue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zlib.h>

#include "model/game.h"
#include "model/photo.h"
#include "platform/core/random.h"
#include "model/lead.h"
#include "model/mastheads.h"

namespace {

constexpr uint32_t kUnsigned10 = 10;
constexpr uint32_t kUnsigned100 = 100;

// Ratings compare as unsigned numbers, so a negative value counts as above the cap.
int32_t Cap10(int32_t v) { return static_cast<uint32_t>(v) > kUnsigned10 ? 10 : v; }
// The cast turns a negative into a huge number, so both -5 and 250 come back as 100 and the result
// always lies in 0 to 100.
int32_t Cap100(int32_t v) { return static_cast<uint32_t>(v) > kUnsigned100 ? 100 : v; }

int32_t Limit(int32_t v, int32_t low, int32_t high) { return std::min(std::max(v, low), high); }

}  // namespace

SIssue::SIssue() = default;

SIssue::SIssue(int32_t paperIdentity, uint32_t pageCount, float coverPrice)
    : price(coverPrice), pages(pageCount), identity(paperIdentity) {
  // The division counts whole weeks gone by and the 1 makes numbering start at one; without a
  // running game the issue is number 1.
  number = gGame ? gGame->turn / kTurnsPerWeek + 1 : 1;
}

// The issue owns its story copies but not the leads they were made from, so only the copies are
// deleted.
SIssue::~SIssue() {
  for (SLead*& story : stories) {
    delete story;
    story = nullptr;
  }
}

// 2 pages give 4 slots and 10 give 20. The cap keeps loops up to this count inside stories[]
// whatever the page count.
int SIssue::UsedSlots() const { return static_cast<int>(std::min<uint32_t>(2 * pages, kIssueSlots)); }

void SIssue::PlaceStory(SLead* lead, int slot) {
  // The checks come before the lead is touched, so a refused lead is not marked as placed.
  if (!lead || slot < 0 || slot >= kIssueSlots || stories[slot]) return;
  lead->placed = 1;
  const SPhoto* p = lead->SelectedPhoto();
  SLead* story = new SLead();
  // Each part is capped before the sum is limited: a lead's 7 and its photo's 5 make 12, stored as
  // 10. Without a selected photo the lead's own capped rating stands.
  story->ratingA = Limit(Cap10(lead->ratingA) + (p ? Cap10(p->ratingA) : 0), 0, 10);
  story->ratingB = Limit(Cap10(lead->ratingB) + (p ? Cap10(p->ratingB) : 0), 0, 10);
  story->ratingC = Limit(Cap10(lead->ratingC) + (p ? Cap10(p->ratingC) : 0), 0, 10);
  story->ratingD = Limit(Cap10(lead->ratingD) + (p ? Cap10(p->ratingD) : 0), 0, 10);
  story->truth = Limit(Cap100(lead->truth) + (p ? Cap100(p->truth) : 0), 0, 100);
  story->difficulty = lead->difficulty;
  story->startDifficulty = lead->startDifficulty;
  story->placed = lead->placed;
  story->storyText = lead->storyText;
  story->photos = lead->photos;  // shared: the published copy keeps the photos alive
  story->userStoryIndex = lead->userStoryIndex;
  story->selectedPhoto = lead->selectedPhoto;
  // FindStory recognises the copy by this pointer first; the copy does not own the lead.
  story->sourceLead = lead;
  stories[slot] = story;
}

void SIssue::ClearSlot(int slot) {
  if (slot < 0 || slot >= kIssueSlots) return;
  delete stories[slot];
  stories[slot] = nullptr;
}

void SIssue::ClearSlots() {
  // A packed issue has no story objects, so clearing its slots alone would leave the stories in
  // the compressed bytes.
  if (Packed()) Unpack();
  for (int s = 0; s < UsedSlots(); ++s) ClearSlot(s);
}

int SIssue::FindStory(const SLead* lead) const {
  if (!lead) return -1;
  for (int s = 0; s < kIssueSlots; ++s)
    if (stories[s] && stories[s]->sourceLead == lead) return s;
  // Copies without a source (read from a file) are matched by headline.
  const char* headline = lead->GetHeadline();
  // A second pass, so that a copy made from this very lead wins even when an earlier slot holds a
  // sourceless copy with the same headline. Copies that have another source are passed over, since
  // they belong to that lead.
  for (int s = 0; s < kIssueSlots; ++s) {
    const SLead* story = stories[s];
    if (!story || story->sourceLead) continue;
    const char* theirs = story->GetHeadline();
    if (headline && theirs && std::strcmp(headline, theirs) == 0) return s;
  }
  return -1;
}

bool SIssue::RemoveStory(SLead* lead) {
  if (!lead) return false;
  lead->placed = 0;
  const int slot = FindStory(lead);
  if (slot < 0) return false;
  ClearSlot(slot);
  return true;
}

bool SIssue::ReplaceStory(SLead* lead) {
  const int slot = FindStory(lead);
  if (slot < 0) return false;
  // The slot must be emptied first because PlaceStory leaves an occupied slot alone. The new copy
  // stays in the same slot, unlike with ReplaceLeadStory, which may move it to an earlier one.
  ClearSlot(slot);
  PlaceStory(lead, slot);
  return true;
}

// Averages, over the used slots, each story's mean rating times its start difficulty, taken as at
// least 3. Empty slots count as zero: on 2 pages, a single story with ratings adding up to 20 and
// start difficulty 2 gives 20 x 3 x 0.25 = 15, and 15 / 4 = 3.75.
double SIssue::ComputeQuality() const {
  if (Packed()) return packedQuality_;
  const int n = UsedSlots();
  if (n <= 0) return 0.0;
  double sum = 0.0;
  for (int s = 0; s < n; ++s) {
    const SLead* story = stories[s];
    if (!story) continue;
    sum += (static_cast<double>(story->ratingA) + story->ratingB + story->ratingC + story->ratingD) *
           std::max(story->startDifficulty, 3) * 0.25;
  }
  return (1.0 / n) * sum;
}

// Page p covers slots 2p and 2p + 1, and a page outside 0 to 9 scores 0. The sum is halved even
// when one slot is empty, and the start difficulty has no lower bound of 3 as in ComputeQuality:
// ratings adding up to 20 at difficulty 4, alone on the page, score 10.
float SIssue::PageScore(int page) const {
  if (page < 0 || 2 * page + 1 >= kIssueSlots) return 0.0f;
  if (Packed()) return packedPageScores_[page];
  double sum = 0.0;
  for (int s = 2 * page; s <= 2 * page + 1; ++s) {
    const SLead* story = stories[s];
    if (!story) continue;
    sum += static_cast<double>(Cap10(story->ratingA) + Cap10(story->ratingB) + Cap10(story->ratingC) +
                               Cap10(story->ratingD)) *
           story->startDifficulty * 0.25;
  }
  return static_cast<float>(0.5 * sum);
}

int32_t SIssue::AverageTruth() const {
  if (Packed()) return packedAverageTruth_;
  int32_t sum = 0, filled = 0;
  for (int s = 0; s < UsedSlots(); ++s) {
    if (!stories[s]) continue;
    sum += Cap100(stories[s]->truth);
    ++filled;
  }
  // Only filled slots count, and the division drops the fraction: truths of 80 and 45 average 62.
  // An issue without stories gives 0.
  return filled ? sum / filled : 0;
}

// Each rating brings in its share of the total, times its weight in percent, times the market: a
// sum of 10 against a total of 40, weight 30 and a market of 1000 add 75. The sums come from the
// story copies with no stored figure behind them, so the issue must not be packed.
float SIssue::RatingDemand(const float weights[4], const int32_t totals[4], int32_t marketSize,
                           float factor) const {
  int32_t sums[4] = {0, 0, 0, 0};
  for (int s = 0; s < UsedSlots(); ++s) {
    const SLead* story = stories[s];
    if (!story) continue;
    sums[0] += Cap10(story->ratingA);
    sums[1] += Cap10(story->ratingB);
    sums[2] += Cap10(story->ratingC);
    sums[3] += Cap10(story->ratingD);
  }
  double demand = 0.0;
  for (int k = 0; k < 4; ++k) {
    // A zero total would divide by zero, so that rating adds nothing.
    if (totals[k] == 0) continue;
    demand += static_cast<double>(sums[k]) / totals[k] * (weights[k] * 0.01) * marketSize * factor;
  }
  return static_cast<float>(demand);
}

double SIssue::FairPrice(int32_t fame, int32_t perception) const {
  // The front page scales the part that depends on fame, while perception shifts the price around
  // 50: page score 100, fame 50 and perception 50 give 1.0 x 8 + 0 = 8.
  double front = 0.5 + 0.005 * PageScore(0);
  return front * (3 + 0.1 * fame) + (0.01 * perception - 0.5);
}

void SIssue::ComputeSales(const float weights[4], const int32_t totals[4], int32_t marketSize, int32_t fame,
                          int32_t perception) {
  double demand = RatingDemand(weights, totals, marketSize, 1.0f);
  double fair = FairPrice(fame, perception);
  if (fair >= price) {
    sales = static_cast<int32_t>(demand);
  } else if (price > 0) {
    // Above the fair price, sales shrink in proportion: demand 1000, fair price 4 and price 5 sell
    // 800.
    sales = static_cast<int32_t>(demand * fair / price);
  } else {
    sales = 0;  // a free issue that readers still find too dear: nothing to divide by
  }
}

float ApplyPageCountFactor(const SIssue* issue, float value) {
  if (!issue) return value;
  switch (issue->pages) {
    case 2: return static_cast<float>(value * 0.5);
    case 4: return static_cast<float>(value * 0.85);
    case 6: return static_cast<float>(value * 1.25);
    case 8: return static_cast<float>(value * 1.75);
    case 10: return static_cast<float>(value * 2.5);
    default: return value;
  }
}

void SIssue::Save(SSaveWriter& file, int companyIndex) {
  file.F32(price);
  file.U32(pages);
  file.S32(sales);
  file.S32(subscribers);
  file.U32(spare);
  file.U32(number);
  file.S32(identity);
  if (Packed()) {
    file.U32(packedFilled_);
    std::vector<uint8_t> slots(packedSize_);
    // On entry this is the room in the buffer, on return the number of bytes produced, which must
    // match the size noted by Pack.
    uLongf size = packedSize_;
    if (uncompress(slots.data(), &size, packed_.data(), packed_.size()) == Z_OK && size == packedSize_) {
      // Only the slot records belong in a save; the layer names that Pack put behind them are left
      // out.
      file.Bytes(slots.data(), packedSlotsSize_);
      return;
    }
    // Bytes of our own that do not read back: the slots are written empty rather than as garbage.
    for (int s = 0; s < kIssueSlots; ++s) file.U8(1);
    return;
  }
  uint32_t filled = 0;
  for (const SLead* story : stories)
    if (story) ++filled;
  file.U32(filled);
  WriteSlots(file, companyIndex);
}

// All twenty slots are written whatever the page count: a 1 for an empty slot, or a 0 followed by
// the story's record. Load and Unpack both read this layout, so the three must change together.
void SIssue::WriteSlots(SSaveWriter& file, int companyIndex) {
  for (SLead* story : stories) {
    if (!story) {
      file.U8(1);
    } else {
      file.U8(0);
      story->Save(file, companyIndex);
    }
  }
}

void SIssue::CountStories(int* storyCount, int* untrue) const {
  int n = 0, low = 0;
  if (Packed()) {
    n = int(packedFilled_);
    low = packedUntrue_;
  } else {
    for (const SLead* story : stories) {
      if (!story) continue;
      ++n;
      // A truth of exactly 50 is not counted as untrue.
      if (story->truth < 50) ++low;
    }
  }
  if (storyCount) *storyCount = n;
  if (untrue) *untrue = low;
}

void SIssue::Hold() {
  // Remembers whether this hold did the unpacking, so an issue that was whole before stays whole
  // after the last release.
  if (holds_++ == 0) packOnRelease_ = Packed() && Unpack();
}

void SIssue::Release() {
  if (holds_ <= 0) return;
  // The count drops before Pack is called, because Pack refuses to work while a hold remains.
  if (--holds_ == 0 && packOnRelease_) Pack();
}

void SIssue::Pack() {
  if (Packed() || holds_ > 0) return;
  // The archive's issues are saved with company index -1; their copies are written the same way here.
  SSaveWriter slots;
  WriteSlots(slots, -1);
  // Taken before the layer names are added, this marks where the records end and the names begin.
  const size_t slotsSize = slots.Size();
  // Then the photos' layer names, which the records do not hold: made again from the records, the
  // pictures would be chosen anew.
  for (const SLead* story : stories) {
    if (!story) continue;
    for (const SPhotoPtr& photo : story->photos) {
      for (int layer = 0; layer < kPhotoLayers; ++layer) {
        slots.S32(photo->layerLength[layer]);
        slots.Bytes(photo->layerName[layer], kPhotoLayerNameSize);
      }
    }
  }
  uLongf bound = compressBound(slots.Size());
  std::vector<uint8_t> compressed(bound);
  // The bound goes in as the buffer's size and comes out as the compressed length. On failure the
  // issue simply stays whole, as nothing has been changed yet.
  if (compress2(compressed.data(), &bound, slots.Data().data(), slots.Size(), Z_BEST_SPEED) != Z_OK) return;
  int filled = 0, untrue = 0;
  // The figures must be taken while the story copies exist and packedSize_ is still 0; after that,
  // these same methods answer from the packed fields being filled here.
  CountStories(&filled, &untrue);
  packedFilled_ = uint32_t(filled);
  packedUntrue_ = untrue;
  packedAverageTruth_ = AverageTruth();
  packedQuality_ = ComputeQuality();
  for (int page = 0; page < kIssueSlots / 2; ++page) packedPageScores_[page] = PageScore(page);
  packed_.assign(compressed.begin(), compressed.begin() + long(bound));
  packedSize_ = uint32_t(slots.Size());
  packedSlotsSize_ = uint32_t(slotsSize);
  for (SLead*& story : stories) {
    delete story;
    story = nullptr;
  }
}

// Builds the stories in a local array and hands them over only when every record has been read, so
// a failure leaves the packed bytes and figures as they were.
bool SIssue::Unpack() {
  if (!Packed()) return true;
  std::vector<uint8_t> slots(packedSize_);
  uLongf size = packedSize_;
  if (uncompress(slots.data(), &size, packed_.data(), packed_.size()) != Z_OK || size != packedSize_) return false;
  SSaveReader file(slots.data(), packedSlotsSize_);
  SLead* read[kIssueSlots] = {};
  // Reading a record composes its photos, which draws random numbers; the game's sequence must not
  // depend on whether an archived issue was looked at, so it is put back.
  const uint32_t randomState = GetRandState();
  for (SLead*& story : read) {
    const uint8_t empty = file.U8();
    if (!file.Ok()) break;
    if (empty == 0) story = SLead::CreateFromFile(file, -1);
  }
  SetRandState(randomState);
  // The reader covers just the slot records, so bytes left over count as a failure as much as
  // running short does.
  if (!file.Ok() || !file.AtEnd()) {
    for (SLead* story : read) delete story;
    return false;
  }
  // The pictures the photos showed before they were packed.
  SSaveReader layers(slots.data() + packedSlotsSize_, slots.size() - packedSlotsSize_);
  // Slots, photos and layers are walked in the order Pack wrote them; any difference would give
  // photos each other's pictures.
  for (SLead* story : read) {
    if (!story) continue;
    for (const SPhotoPtr& photo : story->photos) {
      char names[kPhotoLayers][kPhotoLayerNameSize];
      int32_t lengths[kPhotoLayers];
      for (int layer = 0; layer < kPhotoLayers; ++layer) {
        lengths[layer] = layers.S32();
        layers.Bytes(names[layer], kPhotoLayerNameSize);
      }
      if (layers.Ok()) photo->RestoreLayers(names, lengths);
    }
  }
  // The issue takes ownership here; its slots were null while packed, so no copy is lost.
  std::copy(std::begin(read), std::end(read), stories);
  packed_.clear();
  packed_.shrink_to_fit();
  // Packed() tests this size, so setting it to 0 is what makes the issue count as whole again.
  packedSize_ = 0;
  return true;
}

void SIssue::Load(SSaveReader& file, int companyIndex) {
  // An issue can be loaded over an earlier one: its copies are deleted and its packed form dropped
  // before reading starts.
  for (SLead*& story : stories) {
    delete story;
    story = nullptr;
  }
  packed_.clear();
  packedSize_ = 0;
  price = file.F32();
  pages = file.U32();
  // The page count indexes the issue's slots and the page tables: an issue has 2 to 10 pages.
  pages = std::clamp<uint32_t>(pages, 2, 10);
  if (!std::isfinite(price)) price = 0.0f;
  sales = file.S32();
  subscribers = file.S32();
  spare = file.U32();
  number = file.U32();
  identity = file.S32();
  if (identity < 0 || identity >= kIdentityCount) identity = 0;  // it indexes the masthead tables
  file.U32();  // filled-slot count, informational
  for (SLead*& story : stories) {
    uint8_t empty = file.U8();
    // When the data runs out, the remaining slots stay empty.
    if (!file.Ok()) break;
    if (empty == 0) story = SLead::CreateFromFile(file, companyIndex);
  }
}
