// Where the program lives: the folder of the running executable, beside which the media folder lies.
#pragma once
#include <string>
#include <string_view>

// The executable's folder without a trailing slash (read from /proc/self/exe); "." when it cannot be read.
std::string GetProgramFolder();
// For tests, whose programs do not sit beside the media folder: answer this folder instead (empty undoes it).
void SetProgramFolderForTests(std::string folder);
// A path written the game's way ("media\sfx\switch.wav") turned into one for this system.
std::string NativePath(std::string_view gamePath);
