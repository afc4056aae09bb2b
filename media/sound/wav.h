// 16-bit PCM WAV files: the writer the generator uses and a bounded reader for checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels);

struct WavInfo {
  int rate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> samples;  // interleaved
};

// Reads a canonical PCM WAV from memory; false for anything else or a truncated file.
bool DecodeWav(const std::vector<uint8_t>& bytes, WavInfo& out);

}  // namespace snd
