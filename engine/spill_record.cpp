// The spill record (see spill_record.h).
#include "engine/spill_record.h"

namespace {
bool gOn = false;
std::vector<SSpill> gSpills;
}  // namespace

void StartSpillRecord() {
  gOn = true;
  gSpills.clear();
}

bool SpillRecordOn() { return gOn; }

void NoteSpill(const std::string& what, const SRect& place, const SRect& drawn, const char* why) {
  if (gOn) gSpills.push_back(SSpill{what, place, drawn, why ? why : ""});
}

std::vector<SSpill> TakeSpillRecord() {
  std::vector<SSpill> spills;
  spills.swap(gSpills);
  return spills;
}

void StopSpillRecord() {
  gOn = false;
  gSpills.clear();
}
