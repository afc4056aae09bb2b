// The save-game body: top-level order, the mode object by its type, and the checked swap of a loaded game.
#include "model/save_game.h"

void WriteSavedGame(SGame& game, SSaveWriter& file) {}
bool ReadSavedGame(SSaveReader& file) { return false; }
SGame* ReadSavedGameBody(SSaveReader& file) { return nullptr; }
