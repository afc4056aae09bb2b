// The player's work on the issue being assembled: placing a lead's story in the first empty slot, taking
// it out, the automatic fill, emptying the issue and the cover price steps.
#pragma once

class SCompany;
class SIssue;
class SLead;

// Places the lead's story in the first empty used slot, unless the lead is placed already or the issue is
// full. Returns the slot, or -1 when nothing was placed.
int PlaceInFirstEmptySlot(SIssue& issue, SLead& lead);
// Takes the lead's story out of the issue (the copy made from it, matched by identity). The lead is
// unplaced even when no copy is found, so it can never stay placed without a story.
void RemoveLeadStory(SIssue& issue, SLead& lead);
// A placed lead's story taken out and placed again, so the copy carries its current photo and figures.
void ReplaceLeadStory(SIssue& issue, SLead& lead);
// The automatic fill: every unplaced lead takes its best photo; the leads with research (A+B+C+D > 0),
// best research first, fill the empty slots; the first 2 x pages candidates are tried, placed or not.
void AutoFillIssue(SCompany& company, SIssue& issue);
// Every lead unplaced and every used slot emptied.
void EmptyIssue(SCompany& company, SIssue& issue);
// One step of the cover-price buttons: up by step while the price is at most the top, then held there; down
// the same way against the bottom. The buttons keep the price within 1.00 to 10.00, in whole cents.
float RaiseCoverPrice(float price, float step);
float LowerCoverPrice(float price, float step);
