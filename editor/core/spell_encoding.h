// The character encoding an ispell dictionary is spoken in, and the conversions between it and the editor's
// Windows-1252 texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inkforge {

enum class TSpellEncoding { Utf8, Latin1 };

struct TSpellCharset {
  TSpellEncoding encoding = TSpellEncoding::Utf8;
  std::string formatterType;  // the string type to ask for with -T; empty: the dictionary's default
};

// The string types declared in a dictionary's affix file ("defstringtype" and "altstringtype" lines): its
// default type when that is UTF-8 or Latin-1, else the first alternative that is. An affix file that
// declares no string types has single-byte words, taken as Latin-1. A default of a kind we cannot speak,
// with no usable alternative, is taken as UTF-8, the engine's own default.
TSpellCharset CharsetFromAffixText(std::string_view affix);

// A line in the engine's encoding; positions[i] is where the line's byte i starts in bytes, and
// positions[size] is bytes.size(). Characters that the encoding lacks go as spaces, so they separate words
// as the punctuation they are.
struct TEncodedLine {
  std::string bytes;
  std::vector<size_t> positions;
};
TEncodedLine EncodeForEngine(std::string_view windows1252, TSpellEncoding encoding);

// The engine's bytes of a word in Windows-1252; nullopt when they are malformed or hold a character that
// the code page does not have, so such a word never reaches a text.
std::optional<std::string> DecodeFromEngine(std::string_view bytes, TSpellEncoding encoding);

}  // namespace inkforge
