// The Windows-1252 code page of the game's texts: byte to Unicode and back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1252 byte; the five unassigned bytes map to themselves.
char32_t Cp1252ToUnicode(uint8_t byte);
// The Windows-1252 byte of a code point, or '?' when the page has none.
uint8_t UnicodeToCp1252(char32_t code);
// Converts UTF-8 text (as in source files and manifests) to Windows-1252 bytes; bad sequences give '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);
