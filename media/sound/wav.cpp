// 16-bit PCM WAV encoding and a bounded decoder.
#include "media/sound/wav.h"

#include <cstring>

namespace snd {
namespace {

// Writes and reads WAV data byte by byte in little-endian order, so the result doesn't depend on
// the machine. EncodeWav puts a fixed 44-byte header before the samples. DecodeWav walks the
// chunks instead of expecting that layout, and checks each size against the bytes left before it
// touches the body.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
// The top byte is widened to unsigned first, because shifting it as an int could run into the sign
// bit.
uint32_t Get32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels) {
  std::vector<uint8_t> out;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a field of
  // 236 and a file of 244.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  // Bytes per second, followed by bytes per frame across all channels.
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

bool DecodeWav(const std::vector<uint8_t>& bytes, WavInfo& out) {
  // Clears old results first. A later failure can still leave the format fields filled in, so they
  // count only when the result is true.
  out = WavInfo{};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  size_t pos = 12;
  bool haveFormat = false;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    uint32_t size = Get32(chunk + 4);
    // The loop condition guarantees 8 bytes after pos, so this subtraction can't wrap, whereas
    // adding an untrusted size to pos might.
    if (size > bytes.size() - pos - 8) return false;
    const uint8_t* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || Get16(body) != 1) return false;
      out.channels = Get16(body + 2);
      out.rate = static_cast<int>(Get32(body + 4));
      out.bitsPerSample = Get16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format chunk must come before the data, since it tells how to read it.
      if (!haveFormat || out.bitsPerSample != 16 || out.channels <= 0) return false;
      out.samples.resize(size / 2);
      for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(Get16(body + 2 * i));
      return true;
    }
    // Chunks are padded to an even length: a body of 5 bytes moves on by 14.
    pos += 8 + size + (size & 1);
  }
  return false;
}

}  // namespace snd
