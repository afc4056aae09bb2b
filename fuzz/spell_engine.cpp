// Fuzz target: what the spell-check engine and its dictionary give the editor. The input is an affix file
// text, or a story line and one reply of the engine to it (split at the first line feed; the first byte
// picks the encoding). A reported word is always the line's own bytes at its place, and a suggestion is
// always the exact conversion of bytes of the reply.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/core/spell_client.h"
#include "editor/core/spell_encoding.h"
#include "editor/core/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const inkforge::TSpellEncoding encoding =
      (data[0] & 1) ? inkforge::TSpellEncoding::Latin1 : inkforge::TSpellEncoding::Utf8;

  inkforge::TSpellCharset charset = inkforge::CharsetFromAffixText(input);
  if (charset.formatterType.size() > input.size()) std::abort();

  if (auto decoded = inkforge::DecodeFromEngine(input, encoding)) {
    if (inkforge::EncodeForEngine(*decoded, encoding).bytes != input) std::abort();
  }

  size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  std::string line(input.substr(0, newline));
  std::string_view rest = input.substr(newline + 1);
  std::string reply(rest.substr(0, rest.find('\n')));  // the client reads the engine line by line
  inkforge::TEncodedLine sent = inkforge::EncodeForEngine(line, encoding);
  if (sent.positions.size() != line.size() + 1 || sent.positions.back() != sent.bytes.size()) std::abort();
  size_t searchFrom = data[0] >> 1;
  size_t before = searchFrom;
  if (auto m = inkforge::ParseEngineReply(reply, line, sent, encoding, searchFrom)) {
    if (m->word.empty() || m->offset < before || m->offset + m->word.size() != searchFrom) std::abort();
    if (line.compare(m->offset, m->word.size(), m->word) != 0) std::abort();
    for (const std::string& s : m->suggestions)
      if (s.empty() || reply.find(inkforge::EncodeForEngine(s, encoding).bytes) == std::string::npos) std::abort();
  }
  return 0;
}
