// The cheat codes the player can type in the office: 24 fixed texts, each with its effect on the game.
#pragma once
#include <string>

class SGame;

constexpr int kCheatCodeCount = 24;
extern const char* const gCheatCodes[kCheatCodeCount];

// The text as the codes are compared: the letters a to z upper-cased, every other byte as it is.
std::string UppercaseCheatText(const std::string& text);
// Applies the code that the upper-cased text equals exactly (no trimming, no partial match) and marks the
// game as cheated; false, with nothing changed, when no code matches.
bool ApplyCheatCode(SGame& game, const std::string& typed);
