// RGB565 to XRGB8888 through the gamma ramp.
#include "platform/core/present_converter.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {
void ConvertRowPlain(const uint32_t* table, const uint16_t* src, uint32_t* dst, int w) {
  for (int x = 0; x < w; ++x) dst[x] = table[src[x]];
}

#if defined(__x86_64__) && defined(__GNUC__)
// The vector path: the three channel tables as 8-bit levels, sixteen entries to a register, looked up by
// byte shuffles, sixteen pixels at a time. It gives the table's values exactly.
struct SChannelBytes {
  alignas(16) uint8_t red[32];
  alignas(16) uint8_t green[64];
  alignas(16) uint8_t blue[32];
};

__attribute__((target("avx2"))) inline __m256i Entries(const uint8_t* table) {
  return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(table)));
}

// Levels of 32 entries for indices 0 to 31 in the low byte of each 16-bit lane (high bytes come out 0).
__attribute__((target("avx2"))) inline __m256i Look32(__m256i index, __m256i low, __m256i high) {
  const __m256i byIndex = _mm256_blendv_epi8(_mm256_shuffle_epi8(low, index), _mm256_shuffle_epi8(high, index),
                                             _mm256_slli_epi16(index, 3));
  return _mm256_and_si256(byIndex, _mm256_set1_epi16(0xFF));
}

__attribute__((target("avx2"))) void ConvertRowAvx2(const uint32_t* table, const SChannelBytes& bytes,
                                                    const uint16_t* src, uint32_t* dst, int w) {
  const __m256i r0 = Entries(bytes.red), r1 = Entries(bytes.red + 16);
  const __m256i g0 = Entries(bytes.green), g1 = Entries(bytes.green + 16);
  const __m256i g2 = Entries(bytes.green + 32), g3 = Entries(bytes.green + 48);
  const __m256i b0 = Entries(bytes.blue), b1 = Entries(bytes.blue + 16);
  int x = 0;
  for (; x + 16 <= w; x += 16) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    const __m256i r = Look32(_mm256_srli_epi16(p, 11), r0, r1);
    const __m256i gi = _mm256_and_si256(_mm256_srli_epi16(p, 5), _mm256_set1_epi16(63));
    const __m256i g = _mm256_blendv_epi8(Look32(gi, g0, g1), Look32(gi, g2, g3), _mm256_slli_epi16(gi, 2));
    const __m256i b = Look32(_mm256_and_si256(p, _mm256_set1_epi16(31)), b0, b1);
    const __m256i low = _mm256_or_si256(_mm256_slli_epi16(g, 8), b);  // green and blue bytes
    const __m256i first = _mm256_unpacklo_epi16(low, r), second = _mm256_unpackhi_epi16(low, r);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x + 8), _mm256_permute2x128_si256(first, second, 0x31));
  }
  ConvertRowPlain(table, src + x, dst + x, w - x);
}

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#endif

}  // namespace

void SPresentConverter::SetRamp(const SGammaRamp& ramp) {
  if (!table_.empty() && std::memcmp(&ramp, &ramp_, sizeof ramp) == 0) return;
  ramp_ = ramp;
  // A 5- or 6-bit level is widened to 8 bits by repeating its top bits, so white stays white.
  for (int v = 0; v < 32; ++v) {
    const int level = (v << 3) | (v >> 2);
    red_[v] = static_cast<uint32_t>(ramp.red[level] >> 8) << 16;
    blue_[v] = static_cast<uint32_t>(ramp.blue[level] >> 8);
  }
  for (int v = 0; v < 64; ++v) {
    const int level = (v << 2) | (v >> 4);
    green_[v] = static_cast<uint32_t>(ramp.green[level] >> 8) << 8;
  }
  table_.resize(65536);
  uint32_t* out = table_.data();
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 64; ++g) {
      const uint32_t high = red_[r] | green_[g];
      for (int b = 0; b < 32; ++b) *out++ = high | blue_[b];
    }
}

void SPresentConverter::Convert(const SSurface& source, uint32_t* dest, int destPitch) const {
  const int w = source.Width();
  if (table_.empty()) {  // no ramp yet: every pixel black, as the empty channel tables give
    for (int y = 0; y < source.Height(); ++y)
      std::memset(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(y) * destPitch, 0, static_cast<size_t>(w) * 4);
    return;
  }
  const auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(y) * destPitch);
  };
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool vector = HasAvx2();
  if (vector) {
    SChannelBytes bytes;
    for (int v = 0; v < 32; ++v) {
      bytes.red[v] = static_cast<uint8_t>(red_[v] >> 16);
      bytes.blue[v] = static_cast<uint8_t>(blue_[v]);
    }
    for (int v = 0; v < 64; ++v) bytes.green[v] = static_cast<uint8_t>(green_[v] >> 8);
    for (int y = 0; y < source.Height(); ++y) ConvertRowAvx2(table_.data(), bytes, source.Row(y), row(y), w);
    return;
  }
#endif
  for (int y = 0; y < source.Height(); ++y) ConvertRowPlain(table_.data(), source.Row(y), row(y), w);
}
