// The save-game body: the top-level order of a saved game, written and read through the bounded save stream.
#pragma once
#include "model/serializable.h"

class SGame;

// Writes the body of game (the caller writes the slot header before and commits the file after).
void WriteSavedGame(SGame& game, SSaveWriter& file);
// Reads a body into a new game and makes it current only when the whole body was read and is consistent.
// On failure the running game and every game global stay as they were, and false is returned.
bool ReadSavedGame(SSaveReader& file);
// Reads a body as ReadSavedGame would and throws the result away: whether it would load. The running game,
// every game global and the random generator stay as they were.
bool CheckSavedGame(SSaveReader& file);
