// The issue being assembled: placing, removing, the automatic fill, emptying and the cover price.
#include "model/issue_assembly.h"

#include <cmath>
#include <vector>

#include "model/assignment.h"
#include "model/company.h"
#include "model/issue.h"
#include "model/lead.h"

namespace {
constexpr float kLowestPrice = 1.0f;
constexpr float kHighestPrice = 10.0f;
}  // namespace

int PlaceInFirstEmptySlot(SIssue& issue, SLead& lead) {
  if (lead.placed) return -1;
  const int used = issue.UsedSlots();
  for (int slot = 0; slot < used; ++slot) {
    if (issue.stories[slot]) continue;
    issue.PlaceStory(&lead, slot);
    return slot;
  }
  return -1;
}

void RemoveLeadStory(SIssue& issue, SLead& lead) { issue.RemoveStory(&lead); }

void ReplaceLeadStory(SIssue& issue, SLead& lead) {
  // The new copy goes to the first empty slot, which is an earlier one when an earlier slot was free.
  if (issue.RemoveStory(&lead)) PlaceInFirstEmptySlot(issue, lead);
}

void AutoFillIssue(SCompany& company, SIssue& issue) {
  std::vector<SLead*> candidates;
  for (SLead* lead : company.leads) {
    if (!lead) continue;
    if (!lead->placed) lead->SelectBestPhoto();
    if (int64_t(lead->ratingA) + lead->ratingB + lead->ratingC + lead->ratingD > 0) candidates.push_back(lead);
  }
  SortLeadsByResearchTotal(candidates);
  const size_t tries = static_cast<size_t>(issue.UsedSlots());
  for (size_t i = 0; i < tries && i < candidates.size(); ++i) PlaceInFirstEmptySlot(issue, *candidates[i]);
}

void EmptyIssue(SCompany& company, SIssue& issue) {
  for (SLead* lead : company.leads)
    if (lead) lead->placed = 0;
  issue.ClearSlots();
}

namespace {
// A price is a whole number of cents: steps of a tenth never drift (3.50 less five tenths is 3.00, not
// 2.9999998), so copies times price is what the newsstand shows and the paper earns.
float WholeCents(double price) { return static_cast<float>(std::round(price * 100.0) / 100.0); }
}  // namespace

float RaiseCoverPrice(float price, float step) {
  if (price <= kHighestPrice) price = WholeCents(double(price) + double(step));
  if (price > kHighestPrice) price = kHighestPrice;
  return price;
}

float LowerCoverPrice(float price, float step) {
  if (price >= kLowestPrice) price = WholeCents(double(price) - double(step));
  if (price < kLowestPrice) price = kLowestPrice;
  return price;
}
