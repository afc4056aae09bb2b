// Reading the picture manifest.
#include "media/pictures/manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/cp1252.h"

// A [bundle] line must match one of these exactly, including case and inner spaces: "menus A-L" is
// accepted, "Menus A-L" is not.
const char* const kBundleNames[8] = {
    "dialog-logo-mast", "menus M-O",         "menus A-L",    "menus P-Z",
    "photo components I", "photo components II", "animations I", "animations II",
};

bool IsBundleName(const std::string& name) {
  return std::any_of(std::begin(kBundleNames), std::end(kBundleNames), [&](const char* n) { return name == n; });
}

// True even when the value is empty, and it also counts keys that came from a defaults line.
bool SPictureSpec::Has(const std::string& key) const {
  return std::any_of(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
}

std::string SPictureSpec::Get(const std::string& key, const std::string& fallback) const {
  // Searching from the back lets the last setting win. Defaults are stored ahead of the picture's
  // own pairs, so size=12 in the defaults and size=20 on the line give 20. A key written with an
  // empty value returns that empty string, not the fallback.
  for (auto it = params.rbegin(); it != params.rend(); ++it)
    if (it->first == key) return it->second;
  return fallback;
}

// Unlike Get, nothing is overridden here: values from the defaults come first, followed by the
// picture's own.
std::vector<std::string> SPictureSpec::GetAll(const std::string& key) const {
  std::vector<std::string> values;
  for (const auto& [k, v] : params)
    if (k == key) values.push_back(v);
  return values;
}

// The whole value has to be a decimal number. "12" gives 12, while "12px" stops strtol at the p
// and yields the fallback, as does a missing or empty value.
int SPictureSpec::GetInt(const std::string& key, int fallback) const {
  const std::string value = Get(key);
  if (value.empty()) return fallback;
  char* end = nullptr;
  const long n = std::strtol(value.c_str(), &end, 10);
  return end && *end == '\0' ? static_cast<int>(n) : fallback;
}

// Follows the same whole-value rule as GetInt. strtod takes its decimal point from the current C
// locale, so "0.5" needs a locale that uses a dot.
double SPictureSpec::GetNumber(const std::string& key, double fallback) const {
  const std::string value = Get(key);
  if (value.empty()) return fallback;
  char* end = nullptr;
  const double n = std::strtod(value.c_str(), &end);
  return end && *end == '\0' ? n : fallback;
}

// The name is stored as Windows-1252 and is turned back to UTF-8 here for the message.
std::string SPictureSpec::Where() const { return file + ":" + std::to_string(line) + ": \"" + Cp1252ToUtf8(name) + "\""; }

namespace {
// quoted is set when a quotation mark appears anywhere in the token, so title="A B" counts as
// quoted too. The parser uses it to tell a picture's name from the word defaults.
struct SToken {
  std::string text;
  bool quoted = false;
};

// Splits a line into tokens: bare words, "quoted strings" (with \" and \\), and key=value pairs kept as one
// token whose value may be quoted. A # outside quotes starts a comment.
bool Tokenise(const std::string& line, std::vector<SToken>& tokens, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // The # is tested just where a token would begin, so colour=#102030 keeps its # as part of the
    // value.
    if (i >= line.size() || line[i] == '#') break;
    SToken token;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
      if (line[i] == '"') {
        token.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          // A backslash followed by n becomes a line break; before another character it vanishes
          // and that character is kept. As the line's last character it is stored as it stands,
          // and the quote then counts as unclosed.
          if (line[i] == '\\' && i + 1 < line.size()) {
            token.text.push_back(line[i + 1] == 'n' ? '\n' : line[i + 1]);
            i += 2;
          } else if (line[i] == '"') {
            closed = true;
            ++i;
            break;
          } else {
            token.text.push_back(line[i++]);
          }
        }
        if (!closed) {
          error = "unclosed quotation mark";
          return false;
        }
      } else {
        token.text.push_back(line[i++]);
      }
    }
    tokens.push_back(token);
  }
  return true;
}

// Writes width and height only after both halves have passed. "640x480x2" fails because the second
// half, "480x2", does not end where its number ends.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // Each half is kept in its own string: strtol's end pointer points into it and is read afterwards.
  const std::string widthText = text.substr(0, x);
  const std::string heightText = text.substr(x + 1);
  char* end = nullptr;
  const long w = std::strtol(widthText.c_str(), &end, 10);
  if (!end || *end) return false;
  const long h = std::strtol(heightText.c_str(), &end, 10);
  if (!end || *end) return false;
  // The range is checked on the long values, before the casts can narrow them. It also catches an
  // empty half: "x480" parses as width 0.
  if (w < 1 || h < 1 || w > 4096 || h > 4096) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Splits at the first equals sign, so "a=b=c" gives key a and value "b=c". "a=" is accepted with
// an empty value, "=b" is refused.
bool SplitParam(const SToken& token, std::pair<std::string, std::string>& param) {
  const size_t eq = token.text.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  param = {token.text.substr(0, eq), token.text.substr(eq + 1)};
  return true;
}
}  // namespace

// The current bundle and defaults are local to the call, so neither carries over from one file to
// the next. A new bundle line leaves the defaults in force. A faulty line adds an error and
// parsing goes on, so one run can report several mistakes.
void ParseManifestText(const std::string& text, const std::string& file, SManifest& out) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  std::string bundle;
  std::vector<std::pair<std::string, std::string>> defaults;
  auto fail = [&](const std::string& message) { out.errors.push_back(file + ":" + std::to_string(number) + ": " + message); };
  while (std::getline(lines, line)) {
    ++number;
    // getline removes just the \n, and the loader reads in binary mode, so a Windows line ending
    // leaves its \r behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    // Handled before tokenising, which lets bundle names contain spaces without quotes. Text after
    // the closing bracket is ignored.
    if (line[start] == '[') {
      const size_t end = line.find(']', start);
      if (end == std::string::npos) {
        fail("a bundle line needs a closing ]");
        continue;
      }
      bundle = line.substr(start + 1, end - start - 1);
      // The unknown name stays current, so the pictures under it are refused below instead of
      // slipping into the previous bundle.
      if (!IsBundleName(bundle)) fail("unknown bundle \"" + bundle + "\"");
      continue;
    }
    std::vector<SToken> tokens;
    std::string error;
    if (!Tokenise(line, tokens, error)) {
      fail(error);
      continue;
    }
    // The quoted test leaves "defaults" free to be used as a picture's name.
    if (!tokens.empty() && !tokens[0].quoted && tokens[0].text == "defaults") {
      // A defaults line replaces the earlier one instead of adding to it; the bare word with no
      // pairs clears them.
      defaults.clear();
      for (size_t k = 1; k < tokens.size(); ++k) {
        std::pair<std::string, std::string> param;
        if (!SplitParam(tokens[k], param)) fail("defaults take key=value pairs, not \"" + tokens[k].text + "\"");
        else defaults.push_back(param);
      }
      continue;
    }
    if (tokens.size() < 3 || !tokens[0].quoted) {
      fail("a picture line is: \"name\" WIDTHxHEIGHT kind key=value ...");
      continue;
    }
    SPictureSpec pic;
    pic.name = Utf8ToCp1252(tokens[0].text);
    pic.file = file;
    pic.line = number;
    pic.bundle = bundle;
    if (bundle.empty() || !IsBundleName(bundle)) {
      fail("picture \"" + tokens[0].text + "\" comes before any [bundle] line");
      continue;
    }
    if (!ParseSize(tokens[1].text, pic.width, pic.height)) {
      fail("bad size \"" + tokens[1].text + "\" (WIDTHxHEIGHT, 1 to 4096)");
      continue;
    }
    pic.kind = tokens[2].text;
    // Defaults must go in before the picture's own pairs, since Get lets the later entry win.
    pic.params = defaults;
    bool good = true;
    for (size_t k = 3; k < tokens.size(); ++k) {
      std::pair<std::string, std::string> param;
      if (!SplitParam(tokens[k], param)) {
        fail("expected key=value, found \"" + tokens[k].text + "\"");
        // One malformed pair drops the whole picture, so a half-described one is not drawn.
        good = false;
        break;
      }
      pic.params.push_back(param);
    }
    if (good) out.pictures.push_back(std::move(pic));
  }
}

SManifest LoadManifestFolder(const std::string& folder) {
  SManifest manifest;
  std::vector<std::filesystem::path> files;
  std::error_code code;
  // With the error code passed in, a folder that cannot be opened gives an empty loop and a
  // recorded error instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, code))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  if (code) manifest.errors.push_back(folder + ": cannot read the manifest folder");
  // Directory order is unspecified. Sorting makes the picture order repeatable, and with it which
  // of two duplicates is reported.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ParseManifestText(text.str(), path.filename().string(), manifest);
  }
  return manifest;
}

std::vector<std::string> CheckManifest(const SManifest& manifest) {
  std::vector<std::string> errors;
  std::map<std::string, const SPictureSpec*> seen;
  for (const SPictureSpec& pic : manifest.pictures) {
    // The length counts Windows-1252 bytes, so an accented letter takes one byte, not the two it
    // has in UTF-8.
    if (pic.name.size() > 127) errors.push_back(pic.Where() + ": name longer than 127 bytes");
    // emplace leaves an existing entry alone, so a third use of a name is also reported against
    // the first. The stored pointers refer into manifest.pictures, which must not change during
    // the loop.
    auto [it, fresh] = seen.emplace(pic.name, &pic);
    if (!fresh)
      errors.push_back(pic.Where() + ": the name is already used at " + it->second->file + ":" +
                       std::to_string(it->second->line) + " (bundle \"" + it->second->bundle + "\")");
  }
  return errors;
}
