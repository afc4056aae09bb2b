// The fifteen risk events: their texts and pictures, the outcomes and the company operations they use.
#include "model/risk_event.h"

uint32_t gRiskEventIndex = 0;
uint32_t gRiskEventState = 0;
uint8_t gRiskEventAnswered = 0;
int32_t gRiskEventAmount = 0;
std::string gRiskEventSubject;
bool gRiskEventHasSubject = false;
const char* gRiskEventPicture = nullptr;

const SRiskEventRow gRiskEvents[kRiskEventCount] = {};

void SRiskEvent::Pick() {}
void FormatRiskEventText(char* buffer, size_t size) {
  if (size > 0) buffer[0] = 0;
}
void ResolveRiskEvent(int outcome) {}
void ResetRiskEventGlobals() {
  gRiskEventIndex = 0;
  gRiskEventState = 0;
  gRiskEventAnswered = 0;
  gRiskEventAmount = 0;
  gRiskEventSubject.clear();
  gRiskEventHasSubject = false;
  gRiskEventPicture = nullptr;
}
SLead* DropRiskLead(SCompany&) { return nullptr; }
SLead* MakeRiskLeadTrue(SCompany&) { return nullptr; }
SLead* ImproveRiskLeadPhoto(SCompany&) { return nullptr; }
SLead* SueOverRiskLead(SCompany&) { return nullptr; }
void SueOverEveryLead(SCompany&) {}
void DismissAllStaff(SCompany&) {}
