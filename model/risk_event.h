// Yes/no risk events on working days: fifteen questions, each with a cautious, a good and a bad outcome.
#pragma once
#include <cstdint>
#include <string>

class SCompany;
class SLead;

class SRiskEvent {
 public:
  virtual ~SRiskEvent() = default;
  // Chooses the event (0..14) and opens its question.
  virtual void Pick();
};

constexpr int kRiskEventCount = 15;
// Longest outcome text with a headline of up to 255 characters inserted, terminator included.
constexpr int kRiskEventTextSize = 1024;

extern uint32_t gRiskEventIndex;       // 0..14, saved
extern uint32_t gRiskEventState;       // 0 question, 1 declined, 2 good, 3 bad; saved
extern uint8_t gRiskEventAnswered;
extern int32_t gRiskEventAmount;
// The headline of the lead the outcome acted on; a copy, so a dropped lead can go at once.
extern std::string gRiskEventSubject;
extern bool gRiskEventHasSubject;
// The bitmap name of the picture the office's event dialog shows at 265, 223 (question, then outcome).
extern const char* gRiskEventPicture;

// Writes the text of the current event and state into buffer (bounded; always terminated).
void FormatRiskEventText(char* buffer, size_t size);
// Applies outcome 0 declined, 1 good, 2 bad once; later calls do nothing until the answer is acknowledged.
void ResolveRiskEvent(int outcome);
// Back to no event, as a new or loaded game starts.
void ResetRiskEventGlobals();
// After loading a game with gRiskEventIndex and gRiskEventState read back: an answer on file has not been
// applied (the office applies it while showing the outcome and clears the state at its OK, and saving is
// out of reach meanwhile), so it stays unapplied and the next office applies it once. The picture and the
// amount are rebuilt for the text until then.
void RestoreRiskEventAfterLoad();

struct SRiskEventRow {
  const char* questionPicture;
  const char* question;
  const char* declinedPicture;
  const char* declinedText;
  const char* declinedTextNoLead;  // null when the text takes no headline
  const char* goodPicture;
  const char* goodText;
  const char* goodTextNoLead;
  const char* badPicture;
  const char* badText;
  const char* badTextNoLead;
};
extern const SRiskEventRow gRiskEvents[kRiskEventCount];

// The company operations the outcomes use; all act on the given company (the player in play). The ones that
// return a lead return the lead acted on, or null when the company has no lead.
SLead* DropRiskLead(SCompany& company);
SLead* MakeRiskLeadTrue(SCompany& company);
SLead* ImproveRiskLeadPhoto(SCompany& company);
SLead* SueOverRiskLead(SCompany& company);
void SueOverEveryLead(SCompany& company);
void DismissAllStaff(SCompany& company);
