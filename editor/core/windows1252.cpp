// Windows-1252 <-> Unicode table and UTF-8 conversion for the editor's stored texts.
#include "editor/core/windows1252.h"

namespace inkforge {

namespace {

// 0x80..0x9F; every other byte is the code point of the same number.
constexpr char32_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lead byte carries the length and the top bits, and each following byte carries six more.
// U+20AC takes the three-byte branch: 0x20AC >> 12 is 2, giving E2, the middle six bits are 2,
// giving 82, and the low six are 0x2C, giving AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char EncodeWindows1252(char32_t c) {
  // Code points 0x80 to 0x9F are kept out of this shortcut, because there the byte and the code
  // point differ. U+0085, for instance, is not in the table and ends as '?', since byte 0x85
  // stands for U+2026.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighTable[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

char32_t DecodeWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighTable[byte - 0x80];
  return byte;
}

namespace {

// Reads one UTF-8 sequence at i; false for a malformed one (then next is i + 1). Overlong forms,
// surrogates and code points past U+10FFFF are malformed.
bool ReadUtf8(std::string_view utf8, size_t i, char32_t& c, size_t& next) {
  next = i + 1;
  unsigned char b = static_cast<unsigned char>(utf8[i]);
  int extra = 0;
  // The smallest code point that needs this length. C0 80 decodes to 0, which is below 0x80, so
  // the overlong form is refused.
  char32_t least = 0;
  if (b < 0x80) {
    c = b;
    return true;
  } else if ((b & 0xE0) == 0xC0) {
    c = b & 0x1F;
    extra = 1;
    least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    c = b & 0x0F;
    extra = 2;
    least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    c = b & 0x07;
    extra = 3;
    least = 0x10000;
  } else {
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    // The bounds test comes first, so a sequence cut off by the end of the text fails without
    // reading past it. As next still is i + 1, the bytes after a bad lead are looked at again on
    // their own.
    if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) return false;
    c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  next = i + 1 + extra;
  return true;
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    size_t next = 0;
    out += ReadUtf8(utf8, i, c, next) ? EncodeWindows1252(c) : '?';
    i = next;
  }
  return out;
}

std::optional<std::string> Utf8ToWindows1252Exact(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    size_t next = 0;
    if (!ReadUtf8(utf8, i, c, next)) return std::nullopt;
    char byte = EncodeWindows1252(c);
    // EncodeWindows1252 returns '?' both for a real question mark and for a missing character;
    // comparing with c tells the two apart.
    if (byte == '?' && c != U'?') return std::nullopt;
    out += byte;
    i = next;
  }
  return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // The cast matters where char is signed: 0xE9 would otherwise be widened as a negative number.
  for (char ch : bytes) AppendUtf8(out, DecodeWindows1252(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace inkforge
