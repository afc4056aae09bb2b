// The lead lists' sort key and predicates, and photo removal that keeps the lead's selection.
#include <algorithm>
#include <cstring>

#include "model/lead.h"

int32_t gLeadSortKey = 9;

namespace {

constexpr int32_t kSortKeyCount = 10;

// Ratings, truth and photo counts compare as unsigned values, each part capped before the sum.
uint64_t CappedSum(int32_t leadValue, int32_t photoValue, bool hasPhoto, uint32_t cap) {
  const uint64_t own = std::min<uint32_t>(static_cast<uint32_t>(leadValue), cap);
  const uint64_t extra = hasPhoto ? std::min<uint32_t>(static_cast<uint32_t>(photoValue), cap) : 0;
  return own + extra;
}

// The value of a lead under a numeric key, widened so every key compares in one type.
int64_t KeyValue(const SLead& lead, int32_t key) {
  const SPhoto* photo = lead.SelectedPhoto();
  const bool has = photo != nullptr;
  switch (key) {
    case 0: return int64_t(CappedSum(lead.ratingA, has ? photo->ratingA : 0, has, 10));
    case 1: return int64_t(CappedSum(lead.ratingB, has ? photo->ratingB : 0, has, 10));
    case 2: return int64_t(CappedSum(lead.ratingC, has ? photo->ratingC : 0, has, 10));
    case 3: return int64_t(CappedSum(lead.ratingD, has ? photo->ratingD : 0, has, 10));
    case 4: return int64_t(CappedSum(lead.truth, has ? photo->truth : 0, has, 100));
    case 5: return lead.startDifficulty;
    case 6: return lead.IsAssigned() ? 1 : 0;
    case 7: return int64_t(lead.photos.size());
    case 8: return lead.state;
    default: return 0;
  }
}

// Negative when a sorts before b under the key, 0 when they are equal (also for a key outside 0..9).
int CompareUnder(const SLead& a, const SLead& b, int32_t key) {
  if (key < 0 || key >= kSortKeyCount) return 0;
  if (key == 9) {
    const char* ha = a.GetHeadline();
    const char* hb = b.GetHeadline();
    const int order = std::strcmp(ha ? ha : "", hb ? hb : "");  // strcmp compares as unsigned bytes
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
  }
  const int64_t va = KeyValue(a, key);
  const int64_t vb = KeyValue(b, key);
  return va < vb ? -1 : (va > vb ? 1 : 0);
}

}  // namespace

bool CompareLeads(const SLead* a, const SLead* b) {
  if (!a || !b) return false;
  return CompareUnder(*a, *b, gLeadSortKey) < 0;
}

bool CompareLeadsReversed(const SLead* a, const SLead* b) {
  if (!a || !b) return false;
  return CompareUnder(*a, *b, gLeadSortKey) > 0;
}

bool SLead::RemovePhoto(int index) {
  if (index < 0 || static_cast<size_t>(index) >= photos.size()) return false;
  photos.erase(photos.begin() + index);
  if (selectedPhoto == index)
    selectedPhoto = -1;
  else if (selectedPhoto > index)
    --selectedPhoto;
  return true;
}
