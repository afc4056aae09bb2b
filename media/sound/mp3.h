// MP3 encoding of a stereo loop, with the encoder's delay and padding recorded in the info frame so
// that a gapless decoder plays exactly the samples given.
#pragma once
#include <cstdint>
#include <vector>

namespace snd {

// Encodes 16-bit stereo at the given rate; empty on failure.
std::vector<uint8_t> EncodeMp3(const std::vector<double>& left, const std::vector<double>& right, int rate);

}  // namespace snd
