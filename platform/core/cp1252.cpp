// Windows-1252 conversions.
#include "platform/core/cp1252.h"

namespace {
// 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char32_t Cp1252ToUnicode(uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

uint8_t UnicodeToCp1252(char32_t code) {
  // 0x80 to 0x9F is left out because those codes need the table: U+0081 is found there, but U+0080
  // is not and becomes '?'.
  if (code < 0x80 || (code >= 0xA0 && code < 0x100)) return static_cast<uint8_t>(code);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == code) return static_cast<uint8_t>(0x80 + i);
  return '?';
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<uint8_t>(utf8[i]);
    // Gives the number of continuation bytes the lead byte announces; -1 marks a byte that cannot
    // start a sequence.
    const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: masks 0x1F, 0x0F and 0x07 for one, two and
    // three continuation bytes.
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= utf8.size()) {
        good = false;
        break;
      }
      const auto next = static_cast<uint8_t>(utf8[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        good = false;
        break;
      }
      code = code << 6 | (next & 0x3F);
    }
    if (!good) {
      out.push_back('?');
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(UnicodeToCp1252(code)));
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Three output bytes are enough because no table entry exceeds 0xFFFF. Byte 0x80 becomes U+20AC
// and is written as E2 82 AC.
std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const char32_t code = Cp1252ToUnicode(static_cast<uint8_t>(ch));
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | code >> 6));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | code >> 12));
      out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}
