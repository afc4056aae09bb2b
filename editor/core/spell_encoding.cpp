// Affix-file string types and the Windows-1252 conversions of the spell-check engine's input and output.
#include "editor/core/spell_encoding.h"

#include <cctype>

#include "editor/core/windows1252.h"

namespace inkforge {

namespace {

// Chooses an encoding from the string types that an affix text declares, then converts words and
// lines by that choice. Type names are reduced to a kind for comparing, but the chosen name is
// returned as the affix text spells it, because the engine is asked for it by name. Encoding to
// Latin-1 replaces what does not fit, while decoding rejects the whole word.
enum class TKind { Unknown, Utf8, Latin1 };

// Case and punctuation are dropped before comparing: "UTF-8" becomes "utf8" and "ISO-8859-1"
// becomes "iso88591".
TKind KindOfTypeName(std::string_view name) {
  std::string folded;
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) folded += static_cast<char>(std::tolower(c));
  }
  if (folded == "utf8") return TKind::Utf8;
  if (folded == "latin1" || folded == "iso88591") return TKind::Latin1;
  return TKind::Unknown;
}

// The first double-quoted word of a line ("defstringtype "utf8" "nroff" ..."), or the first plain word.
std::string FirstArgument(std::string_view rest) {
  size_t a = rest.find_first_not_of(" \t");
  if (a == std::string_view::npos) return "";
  if (rest[a] == '"') {
    size_t b = rest.find('"', a + 1);
    // Without a closing quote, the rest of the line is the name.
    return std::string(rest.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1));
  }
  size_t b = rest.find_first_of(" \t#", a);
  return std::string(rest.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
}

}  // namespace

TSpellCharset CharsetFromAffixText(std::string_view affix) {
  bool declared = false;
  std::string defaultName;
  TKind defaultKind = TKind::Unknown;
  std::string altName;
  TKind altKind = TKind::Unknown;
  size_t start = 0;
  while (start < affix.size()) {
    size_t end = affix.find('\n', start);
    if (end == std::string_view::npos) end = affix.size();
    std::string_view line = affix.substr(start, end - start);
    start = end + 1;
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string_view::npos) continue;
    line = line.substr(a);
    bool isDefault = line.rfind("defstringtype", 0) == 0;
    bool isAlt = line.rfind("altstringtype", 0) == 0;
    if (!isDefault && !isAlt) continue;
    // Both keywords are 13 characters long.
    std::string name = FirstArgument(line.substr(13));
    if (name.empty()) continue;
    declared = true;
    TKind kind = KindOfTypeName(name);
    // The first named default counts even if its kind is unknown; among the alternatives, the
    // first of a known kind does.
    if (isDefault && defaultName.empty()) {
      defaultName = name;
      defaultKind = kind;
    } else if (isAlt && altKind == TKind::Unknown && kind != TKind::Unknown) {
      altName = name;
      altKind = kind;
    }
  }
  if (!declared) return {TSpellEncoding::Latin1, ""};
  if (defaultKind != TKind::Unknown)
    return {defaultKind == TKind::Utf8 ? TSpellEncoding::Utf8 : TSpellEncoding::Latin1, defaultName};
  if (altKind != TKind::Unknown)
    return {altKind == TKind::Utf8 ? TSpellEncoding::Utf8 : TSpellEncoding::Latin1, altName};
  return {TSpellEncoding::Utf8, ""};
}

// For the bytes E9 61 in UTF-8, bytes becomes C3 A9 61 and positions 0, 2, 3. The extra last entry
// lets the end of a word be looked up like its start.
TEncodedLine EncodeForEngine(std::string_view windows1252, TSpellEncoding encoding) {
  TEncodedLine out;
  out.positions.reserve(windows1252.size() + 1);
  for (char ch : windows1252) {
    out.positions.push_back(out.bytes.size());
    unsigned char b = static_cast<unsigned char>(ch);
    if (encoding == TSpellEncoding::Utf8)
      out.bytes += Windows1252ToUtf8(std::string_view(&ch, 1));
    else
      out.bytes += (b >= 0x80 && b < 0xA0) ? ' ' : ch;  // Latin-1 has only controls there
  }
  out.positions.push_back(out.bytes.size());
  return out;
}

std::optional<std::string> DecodeFromEngine(std::string_view bytes, TSpellEncoding encoding) {
  if (encoding == TSpellEncoding::Utf8) return Utf8ToWindows1252Exact(bytes);
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    // These values are controls in Latin-1 but mostly printable characters in Windows-1252, so
    // copying them would change their meaning.
    if (b >= 0x80 && b < 0xA0) return std::nullopt;
  }
  return std::string(bytes);
}

}  // namespace inkforge
