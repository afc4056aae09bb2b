// Fuzzes the save-body reader: any input is either refused with the running game intact, or read into a
// game that writes, reads back and writes again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/game.h"
#include "model/risk_event.h"
#include "model/save_game.h"
#include "model/tutorial.h"
#include "model/word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = [] {
    OpenWordFile("media\\final.wrd");
    gGameSeed = 1;
    return true;
  }();
  (void)started;
  if (!gGame) new SGame();
  SGame* running = gGame;
  SSaveWriter before;
  WriteSavedGame(*running, before);

  SSaveReader reader(data, size);
  if (!ReadSavedGame(reader)) {
    SSaveWriter after;
    WriteSavedGame(*gGame, after);
    if (gGame != running || after.Data() != before.Data()) std::abort();
    return 0;
  }
  SSaveWriter first;
  WriteSavedGame(*gGame, first);
  SSaveReader again(first.Data());
  if (!ReadSavedGame(again)) std::abort();
  SSaveWriter second;
  WriteSavedGame(*gGame, second);
  if (first.Data() != second.Data()) std::abort();
  DeleteGame();
  DeleteTutorial();
  ResetRiskEventGlobals();
  return 0;
}
