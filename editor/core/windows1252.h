// The editor's texts are stored as Windows-1252 bytes; this maps them to and from UTF-8 with our own table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inkforge {

// The byte for a Unicode code point, or '?' when the code page has no such character.
char EncodeWindows1252(char32_t codePoint);

// The Unicode code point of a byte. The five bytes the code page leaves undefined map to the C1 control
// of the same number, so every byte survives a round trip.
char32_t DecodeWindows1252(unsigned char byte);

// Whole strings. Malformed UTF-8 sequences become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);
std::string Windows1252ToUtf8(std::string_view bytes);

// Exact: nullopt when the UTF-8 is malformed (overlong forms and surrogates included) or holds a character
// that the code page does not have; nothing is ever replaced.
std::optional<std::string> Utf8ToWindows1252Exact(std::string_view utf8);

}  // namespace inkforge
