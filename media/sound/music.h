// The game's three pieces of music, composed and played by the generator's own instruments.
// Each piece is rendered as one seamless loop: notes that ring past the end wrap round to the start,
// so the last sample leads straight into the first.
#pragma once
#include <string>
#include <vector>

namespace snd {

constexpr int kMusicRate = 44100;

struct MusicPiece {
  std::string file;  // "RV_opening.mp3", ...
  std::vector<double> left, right;
};

// The file names of the pieces, in a fixed order.
const std::vector<std::string>& MusicFiles();

// Renders one piece by its file name; empty channels for an unknown name.
MusicPiece ComposeMusic(const std::string& file);

}  // namespace snd
