// Fuzzes the save-slot reader: the label is always a terminated text within its buffer, and a slot file is
// either refused with the running game intact or loaded into a game that writes a slot reading back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/game.h"
#include "model/risk_event.h"
#include "model/save_game.h"
#include "model/save_slots.h"
#include "model/tutorial.h"
#include "model/word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = [] {
    OpenWordFile("media\\final.wrd");
    gGameSeed = 1;
    return true;
  }();
  (void)started;

  const SSlotLabel label = SlotLabelFromBytes(data, size);
  if (std::memchr(label.text, 0, sizeof label.text) == nullptr) std::abort();

  if (!gGame) new SGame();
  SGame* running = gGame;
  SSaveWriter before;
  WriteSavedGame(*running, before);
  if (LoadSlotBytes(data, size) != SSlotResult::kDone) {
    SSaveWriter after;
    WriteSavedGame(*gGame, after);
    if (gGame != running || after.Data() != before.Data()) std::abort();
    return 0;
  }
  const std::vector<uint8_t> slot = BuildSlotFile(*gGame, "fuzz");
  if (LoadSlotBytes(slot.data(), slot.size()) != SSlotResult::kDone) std::abort();
  if (BuildSlotFile(*gGame, "fuzz") != slot) std::abort();
  DeleteGame();
  DeleteTutorial();
  ResetRiskEventGlobals();
  return 0;
}
