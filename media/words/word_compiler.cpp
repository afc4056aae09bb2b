// Compiles the readable word sources (plain words, picture words, templates, fillers) into the game's word
// file, checking every limit the game relies on.
//
// usage: rv_word_compiler <output> <plain.txt> <pictures.txt> <templates.txt> <fillers.txt>
//
// Sources are UTF-8 or ASCII; the few typographic characters we use are turned into Windows-1252 bytes.
// See README.md in this folder for the source format.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/word_categories.h"

namespace {

// Reads the four sources into tables, checks them, and packs them into one binary file of nodes
// linked by offsets. The words must be parsed before templates and fillers, because ParseSentence
// looks up categories and groups to build keys and to work out the longest possible filling.
// Problems are printed and counted in gErrors while parsing goes on, so one run reports as many as
// it can. Build relies on the checked numbering, so main calls it only when the count is zero.
constexpr int kMinWordsPerBranch = 10;
constexpr size_t kMaxWord = 63;        // characters; the field holds 64 with the terminator
constexpr size_t kMaxTemplate = 127;   // characters of a template text
constexpr size_t kMaxSentence = 255;   // characters of a filled sentence
constexpr size_t kMaxHeadline = 195;   // characters of "half -- half"
constexpr int kMaxBlanks = 7;
constexpr int kMaxWordGameRows = 12;

int gErrors = 0;

void Error(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  ++gErrors;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// UTF-8 to Windows-1252 for the characters the sources may use.
std::string ToCodePage(const std::string& in, const std::string& where) {
  static const std::map<uint32_t, char> table = {
      {0x2018, '\x91'}, {0x2019, '\x92'}, {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2013, '\x96'},
      {0x2014, '\x97'}, {0xE9, '\xE9'},   {0xE8, '\xE8'},   {0xF1, '\xF1'},   {0xFC, '\xFC'},
      {0xF6, '\xF6'},   {0xE4, '\xE4'},   {0xE1, '\xE1'},   {0xED, '\xED'},   {0xF3, '\xF3'}};
  std::string out;
  for (size_t i = 0; i < in.size();) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
      out += char(c);
      ++i;
      continue;
    }
    uint32_t cp = 0;
    int extra = 0;
    // The lead byte tells how many bytes follow and gives the top bits. Two- and three-byte forms
    // are enough for the table: C3 A9 becomes 3 << 6 | 0x29 = 0xE9. Longer forms and stray
    // continuation bytes are reported.
    if ((c & 0xE0) == 0xC0) cp = c & 0x1F, extra = 1;
    else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, extra = 2;
    else extra = -1;
    // All following bytes must lie within the string; otherwise the conversion stops and returns
    // what it has so far.
    if (extra < 0 || i + size_t(extra) >= in.size()) {
      Error(where, "bad UTF-8");
      return out;
    }
    for (int k = 1; k <= extra; ++k) cp = cp << 6 | (static_cast<unsigned char>(in[i + size_t(k)]) & 0x3F);
    auto it = table.find(cp);
    // An unknown character is reported and dropped, and the scan goes on so that later ones are
    // reported too.
    if (it == table.end()) Error(where, "character without a Windows-1252 form");
    else out += it->second;
    i += size_t(extra) + 1;
  }
  return out;
}

struct Source {
  std::string path;
  std::vector<std::pair<int, std::string>> lines;  // line number, text (comments and blanks removed)
};

// Counts skipped lines too, so the stored numbers match the file in error messages. Trimming comes
// before the '#' test, which lets comments be indented; a '#' further along is kept, as blanks use
// it. An unreadable file gives an error and an empty source, which the parsers can still walk.
Source ReadSource(const std::string& path) {
  Source s;
  s.path = path;
  std::ifstream in(path);
  if (!in) {
    Error(path, "cannot be read");
    return s;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    s.lines.push_back({n, ToCodePage(t, path + ":" + std::to_string(n))});
  }
  return s;
}

std::string Where(const Source& s, int line) { return s.path + ":" + std::to_string(line); }

// ---- word trees ----

struct Category {
  // Duplicates are kept and written out; just the minimum check looks at distinct words.
  int number = 0;
  std::vector<std::string> words;
};

struct PictureWord {
  std::string word, picture;
};

struct Group {
  int index = 0;        // child of its kind (category key byte 2)
  std::string id;
  int category = 0;
  std::vector<PictureWord> words;
};

// The maps are sorted by index, so their last key is the highest number in use. Build takes it as
// the child count.
struct Kind {
  int index = 0;  // root child (word key byte 3)
  int layer = 0;
  std::map<int, Group> groups;
};

std::map<int, Category> gCategories;
std::map<int, Kind> gKinds;
std::map<std::string, std::pair<int, int>> gGroupIds;  // id -> kind, group

// Category numbers run from 1 to 61, which leaves 0 free to mean an unknown name.
int CategoryByName(const std::string& name) {
  for (int i = 1; i <= 61; ++i)
    if (name == kWordCategoryNames[i]) return i;
  return 0;
}

// Reports without rejecting: the caller stores the word anyway, and the error count stops the
// output. Lengths are in Windows-1252 bytes, because ReadSource has already converted the text.
void CheckWord(const std::string& word, const std::string& where) {
  if (word.empty()) Error(where, "empty word");
  if (word.size() > kMaxWord) Error(where, "word longer than 63 characters: " + word);
  if (word.find('%') != std::string::npos || word.find('{') != std::string::npos)
    Error(where, "a word may not hold '%' or '{'");
}

// A line "@<number> <name>" opens a category and the lines below it are its words. After a faulty
// heading no category is open, so the words under it are reported as well.
void ParsePlain(const Source& s) {
  Category* current = nullptr;
  for (auto& [line, text] : s.lines) {
    if (text[0] == '@') {
      std::istringstream in(text.substr(1));
      int number = 0;
      in >> number;
      std::string name;
      std::getline(in, name);
      name = Trim(name);
      // The range test must come first, since it guards the index into the name table. A number
      // that can't be read is 0 and fails here too.
      if (number < 1 || number > 61 || name != kWordCategoryNames[number]) {
        Error(Where(s, line), "category number and name do not match: " + text);
        current = nullptr;
        continue;
      }
      if (gCategories.count(number)) Error(Where(s, line), "category given twice");
      // Map entries don't move when others are added, so the pointer stays valid until the next
      // heading.
      current = &gCategories[number];
      current->number = number;
    } else if (!current) {
      Error(Where(s, line), "word outside a category");
    } else {
      CheckWord(text, Where(s, line));
      current->words.push_back(text);
    }
  }
  // Goes through the numbers, not the map, so a category that is missing altogether fails with
  // zero words.
  for (int i = 1; i <= 61; ++i) {
    auto it = gCategories.find(i);
    std::set<std::string> distinct;
    if (it != gCategories.end()) distinct.insert(it->second.words.begin(), it->second.words.end());
    if (int(distinct.size()) < kMinWordsPerBranch)
      Error(s.path, std::string("category \"") + kWordCategoryNames[i] + "\" has fewer than ten distinct words");
  }
}

// The first token decides what a line is: "kind" and "group" open a new level and anything else is
// a word for the open group. Picture words therefore can't begin with either of those two tokens.
void ParsePictures(const Source& s) {
  Kind* kind = nullptr;
  Group* group = nullptr;
  for (auto& [line, text] : s.lines) {
    std::istringstream in(text);
    std::string first;
    in >> first;
    if (first == "kind") {
      int index = 0, layer = -1;
      std::string name, layerWord;
      in >> index >> name >> layerWord >> layer;
      // The index has to fit the top byte of a word key, hence the limit of 255.
      if (index < 1 || index > 255 || layerWord != "layer" || layer < 0 || layer > 2 || gKinds.count(index)) {
        Error(Where(s, line), "expected: kind <index> <name> layer <0..2>");
        kind = nullptr;
        continue;
      }
      kind = &gKinds[index];
      kind->index = index;
      kind->layer = layer;
      // Closes the previous kind's group, so that words can't land there before the new kind has a
      // group of its own.
      group = nullptr;
    } else if (first == "group") {
      int index = 0;
      std::string id, category;
      in >> index >> id;
      // Takes the rest of the line, because a category name may contain spaces.
      std::getline(in, category);
      category = Trim(category);
      int number = CategoryByName(category);
      // The kind is tested before its groups are looked at. The limit of 31 comes from the five
      // bits a group has in the word key. Ids are unique across kinds, since a blank names a group
      // by id alone.
      if (!kind || index < 1 || index > 31 || number == 0 || kind->groups.count(index) || gGroupIds.count(id)) {
        Error(Where(s, line), "expected: group <1..31> <id> <category name>, inside a kind, ids unique");
        group = nullptr;
        continue;
      }
      group = &kind->groups[index];
      group->index = index;
      group->id = id;
      group->category = number;
      gGroupIds[id] = {kind->index, index};
    } else {
      // Splits at the first " = ", so the word can't contain that sequence but the picture name
      // can.
      size_t eq = text.find(" = ");
      if (!group || eq == std::string::npos) {
        Error(Where(s, line), "expected: <word> = <picture name>, inside a group");
        continue;
      }
      PictureWord w{Trim(text.substr(0, eq)), Trim(text.substr(eq + 3))};
      CheckWord(w.word, Where(s, line));
      if (w.picture.size() > kMaxWord) Error(Where(s, line), "picture name too long");
      group->words.push_back(w);
    }
  }
  for (auto& [k, kindEntry] : gKinds)
    for (auto& [g, groupEntry] : kindEntry.groups) {
      std::set<std::string> distinct;
      for (auto& w : groupEntry.words) distinct.insert(w.word);
      if (int(distinct.size()) < kMinWordsPerBranch)
        Error(s.path, "picture group " + groupEntry.id + " has fewer than ten distinct words");
    }
}

size_t LongestWord(const std::vector<std::string>& words) {
  size_t n = 0;
  for (auto& w : words) n = std::max(n, w.size());
  return n;
}

size_t LongestWord(const std::vector<PictureWord>& words) {
  size_t n = 0;
  for (auto& w : words) n = std::max(n, w.word.size());
  return n;
}

// ---- sentences ----

struct Blank {
  uint32_t categoryKey = 0, wordKey = 0;
};

struct Sentence {
  std::string text;  // with "%s" blanks
  std::vector<Blank> blanks;
  size_t longest = 0;  // longest filled length
  int plainBlanks = 0;  // rows this sentence gives the word game
};

// Copies the text, turning each {reference} into "%s" with its pair of keys, and works out the
// longest text the blanks can produce. "@id" refers to a picture group and other references to a
// category by name; "#n" after either picks one of eight instances. A faulty blank is reported and
// left out, and parsing goes on.
Sentence ParseSentence(const std::string& in, const std::string& where) {
  Sentence s;
  // Literal characters and the longest word of each blank are added up separately: 20 characters
  // with blanks of at most 12 and 15 give a longest sentence of 47.
  size_t fixed = 0, words = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '{') {
      size_t close = in.find('}', i);
      if (close == std::string::npos) {
        Error(where, "unclosed blank");
        break;
      }
      std::string ref = in.substr(i + 1, close - i - 1);
      // Leaves i on the closing brace, and the loop's own step moves past it, also when a bad
      // reference continues early.
      i = close;
      int instance = 0;
      size_t hash = ref.find('#');
      if (hash != std::string::npos) {
        // Written from 1 but stored from 0, so a blank without "#" is the same as one with "#1".
        instance = std::atoi(ref.c_str() + hash + 1) - 1;
        ref = ref.substr(0, hash);
        if (instance < 0 || instance > 7) Error(where, "blank instance must be 1 to 8");
      }
      Blank b;
      if (!ref.empty() && ref[0] == '@') {
        auto it = gGroupIds.find(ref.substr(1));
        if (it == gGroupIds.end()) {
          Error(where, "unknown picture group " + ref);
          continue;
        }
        auto [k, g] = it->second;
        const Group& group = gKinds[k].groups[g];
        b.categoryKey = uint32_t(group.category) << 24 | uint32_t(g) << 16;
        // The kind is in the top byte; the next one holds the group in five bits and the instance
        // in three. Kind 2, group 5, instance 1 gives 5 << 3 | 1 = 0x29 and the key 0x02290100.
        b.wordKey = uint32_t(k) << 24 | uint32_t(g << 3 | instance) << 16 | 1u << 8;
        words += LongestWord(group.words);
      } else {
        int number = CategoryByName(ref);
        if (number == 0) {
          Error(where, "unknown category {" + ref + "}");
          continue;
        }
        b.categoryKey = uint32_t(number) << 24;
        // Here the instance has the second byte to itself: category 12 with "#3" gives 0x0C020100.
        b.wordKey = uint32_t(number) << 24 | uint32_t(instance) << 16 | 1u << 8;
        words += LongestWord(gCategories[number].words);
        // Picture blanks are not counted, because only plain ones take a row in the word game.
        ++s.plainBlanks;
      }
      s.blanks.push_back(b);
      s.text += "%s";
    } else if (c == '}') {
      Error(where, "stray '}'");
    } else if (c == '%') {
      // The text is a format string, so a literal percent sign is doubled. It takes two characters
      // of the template limit but one of the filled sentence.
      s.text += "%%";
      ++fixed;
    } else {
      s.text += c;
      ++fixed;
    }
  }
  if (int(s.blanks.size()) > kMaxBlanks) Error(where, "more than seven blanks");
  if (s.text.size() > kMaxTemplate) Error(where, "template text longer than 127 characters");
  s.longest = fixed + words;
  if (s.longest > kMaxSentence) Error(where, "a filled sentence can be longer than 255 characters");
  return s;
}

struct Template {
  std::vector<Sentence> chain;  // h1, b1, then four (h2, b2) pairs
};

// Expects ten tagged sentences per template in the order of kOrder, using the number collected so
// far to know which tag is next. A wrong tag adds nothing, so the same tag is still expected on
// the following line.
std::vector<Template> ParseTemplates(const Source& s) {
  std::vector<Template> out;
  static const char* const kOrder[10] = {"h1:", "b1:", "h2:", "b2:", "h2:", "b2:", "h2:", "b2:", "h2:", "b2:"};
  Template* current = nullptr;
  int startLine = 0;
  // Checks the template being closed. It runs at each "template" line before the vector grows,
  // while the pointer is still valid, and once more after the loop for the last one.
  auto finish = [&]() {
    if (current && current->chain.size() != 10)
      Error(Where(s, startLine), "a template needs h1, b1 and four h2/b2 pairs");
  };
  for (auto& [line, text] : s.lines) {
    if (text == "template") {
      finish();
      out.emplace_back();
      current = &out.back();
      startLine = line;
      continue;
    }
    if (!current || current->chain.size() >= 10) {
      Error(Where(s, line), "sentence outside a template, or too many");
      continue;
    }
    const char* want = kOrder[current->chain.size()];
    if (text.compare(0, 3, want) != 0) {
      Error(Where(s, line), std::string("expected ") + want);
      continue;
    }
    current->chain.push_back(ParseSentence(Trim(text.substr(3)), Where(s, line)));
  }
  finish();
  for (auto& t : out) {
    if (t.chain.size() != 10) continue;
    // The four h2 sentences are at chain indices 2, 4, 6 and 8, and the 4 is the length of " -- ".
    // With an h1 of up to 100 characters an h2 may reach 91: 100 + 4 + 91 = 195.
    for (int pair = 0; pair < 4; ++pair)
      if (t.chain[0].longest + 4 + t.chain[2 + 2 * pair].longest > kMaxHeadline)
        Error(s.path, "a headline can be longer than 195 characters: " + t.chain[0].text);
  }
  if (out.empty()) Error(s.path, "no templates");
  return out;
}

std::vector<Sentence> ParseFillers(const Source& s) {
  std::vector<Sentence> out;
  for (auto& [line, text] : s.lines) out.push_back(ParseSentence(text, Where(s, line)));
  if (out.empty()) Error(s.path, "no filler sentences");
  return out;
}

// ---- output ----

struct Writer {
  std::vector<uint8_t> bytes;
  size_t Size() const { return bytes.size(); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
  }
  // Overwrites four bytes that must already exist. Offsets are first written as zeros and filled
  // in here once their targets are placed.
  void Patch(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
  }
  void Text(const std::string& s) {
    // The stored length includes the terminator: "cat" is written as 4, then three letters and a
    // zero byte. Nothing is padded, so later numbers may start at any byte.
    U32(uint32_t(s.size() + 1));
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  // Writes the number of blanks, the text in the same form as Text, then two keys per blank in the
  // order of the "%s" marks. The type needs its leading :: because this method has the same name.
  void Sentence(const ::Sentence& s) {
    U32(uint32_t(s.blanks.size()));
    U32(uint32_t(s.text.size() + 1));
    bytes.insert(bytes.end(), s.text.begin(), s.text.end());
    bytes.push_back(0);
    for (auto& b : s.blanks) {
      U32(b.categoryKey);
      U32(b.wordKey);
    }
  }
};

// A node: count and child offsets (relative to base), children written after it by the callbacks.
template <typename F>
uint32_t WriteNode(Writer& w, size_t base, size_t childCount, F writeChild) {
  uint32_t at = uint32_t(w.Size() - base);
  w.U32(uint32_t(childCount));
  size_t slots = w.Size();
  for (size_t i = 0; i < childCount; ++i) w.U32(0);
  // Each child is written in full before the next, and its offset goes into the parent's slot. The
  // buffer may be reallocated meanwhile, so slots are found by position, never by pointer. With
  // two children at the base, the count is at 0, the slots at 4 and 8 and the first child at 12.
  for (size_t i = 0; i < childCount; ++i) w.Patch(slots + 4 * i, writeChild(i));
  return at;
}

// Lays out a 16-byte header, the templates, the fillers, the plain word tree and the picture tree,
// in that order. Offsets within a section count from the section's own start, for the templates
// the first byte after the header.
std::vector<uint8_t> Build(const std::vector<Template>& templates, const std::vector<Sentence>& fillers) {
  Writer w;
  for (int i = 0; i < 4; ++i) w.U32(0);  // header, patched below
  w.U32(uint32_t(templates.size()));
  size_t list = w.Size();
  for (size_t i = 0; i < templates.size(); ++i) w.U32(0);
  for (size_t i = 0; i < templates.size(); ++i) {
    w.Patch(list + 4 * i, uint32_t(w.Size() - 16));
    for (auto& s : templates[i].chain) w.Sentence(s);
  }

  size_t b1 = w.Size();
  w.U32(uint32_t(fillers.size()));
  list = w.Size();
  for (size_t i = 0; i < fillers.size(); ++i) w.U32(0);
  for (size_t i = 0; i < fillers.size(); ++i) {
    w.Patch(list + 4 * i, uint32_t(w.Size() - b1));
    w.Sentence(fillers[i]);
  }

  // Plain words: root child c - 1 is category c, with one level-2 and one level-3 node above its words.
  size_t b2 = w.Size();
  WriteNode(w, b2, 61, [&](size_t c) {
    const auto& words = gCategories[int(c) + 1].words;
    return WriteNode(w, b2, 1, [&](size_t) {
      return WriteNode(w, b2, 1, [&](size_t) {
        // The leaves are the words themselves, each returning its own offset. Duplicates stay
        // separate children.
        return WriteNode(w, b2, words.size(), [&](size_t k) {
          uint32_t at = uint32_t(w.Size() - b2);
          w.Text(words[k]);
          return at;
        });
      });
    });
  });

  // Picture words: root child = kind, its child = group, one level-3 node above the group's words.
  size_t b3 = w.Size();
  // The highest number serves as the child count, and child k is kind k + 1. This holds only
  // because main rejects gaps; the groups below work the same way.
  int kinds = gKinds.empty() ? 0 : gKinds.rbegin()->first;
  WriteNode(w, b3, size_t(kinds), [&](size_t k) {
    Kind& kind = gKinds[int(k) + 1];
    int groups = kind.groups.empty() ? 0 : kind.groups.rbegin()->first;
    return WriteNode(w, b3, size_t(groups), [&](size_t g) {
      const auto& words = kind.groups[int(g) + 1].words;
      return WriteNode(w, b3, 1, [&](size_t) {
        return WriteNode(w, b3, words.size(), [&](size_t i) {
          uint32_t at = uint32_t(w.Size() - b3);
          // A picture leaf holds the word, the picture name and its kind's layer, one after the
          // other.
          w.Text(words[i].word);
          w.Text(words[i].picture);
          w.U32(uint32_t(kind.layer));
          return at;
        });
      });
    });
  });

  w.Patch(0, 12345);
  // The section starts are known only now. Each is stored with a different amount taken off, 12, 8
  // and 4: a filler section at byte 1000 is stored as 988. A reader has to add the same amount
  // back.
  w.Patch(4, uint32_t(b1 - 12));
  w.Patch(8, uint32_t(b2 - 8));
  w.Patch(12, uint32_t(b3 - 4));
  return w.bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s <output> <plain> <pictures> <templates> <fillers>\n", argv[0]);
    return 2;
  }
  ParsePlain(ReadSource(argv[2]));
  ParsePictures(ReadSource(argv[3]));
  // Build numbers children by position, so a gap would become an empty node that keys could still
  // lead to. Kinds get the same check below.
  for (auto& [k, kind] : gKinds)
    for (int g = 1; g <= (kind.groups.empty() ? 0 : kind.groups.rbegin()->first); ++g)
      if (!kind.groups.count(g)) Error(argv[3], "picture groups of a kind must be numbered without gaps");
  for (int k = 1; k <= (gKinds.empty() ? 0 : gKinds.rbegin()->first); ++k)
    if (!gKinds.count(k)) Error(argv[3], "kinds must be numbered without gaps");
  auto templates = ParseTemplates(ReadSource(argv[4]));
  auto fillers = ParseFillers(ReadSource(argv[5]));
  // The word game shows twelve rows: a story's plain blanks must fit, whichever pair and fillers it gets.
  int fillerRows = 0;
  // Any filler may be picked, so the worst one counts for both filler places of a story.
  for (auto& f : fillers) fillerRows = std::max(fillerRows, f.plainBlanks);
  for (auto& t : templates) {
    if (t.chain.size() != 10) continue;
    for (int pair = 0; pair < 4; ++pair) {
      // A story has h1, b1, one h2/b2 pair and two fillers. With 2 + 3 + 1 + 2 plain blanks and
      // fillers of at most 2 it needs 8 + 4 = 12 rows, which just fits.
      int rows = t.chain[0].plainBlanks + t.chain[1].plainBlanks + t.chain[2 + 2 * pair].plainBlanks +
                 t.chain[3 + 2 * pair].plainBlanks + 2 * fillerRows;
      if (rows > kMaxWordGameRows)
        Error(argv[4], "a story can have more than twelve plain blanks: " + t.chain[0].text);
    }
  }
  if (gErrors) {
    std::fprintf(stderr, "%d error(s); no word file written\n", gErrors);
    return 1;
  }
  std::vector<uint8_t> bytes = Build(templates, fillers);
  std::string out = argv[1];
  // The data goes to a temporary file that is renamed at the end, so a failed write leaves an
  // existing word file as it was.
  std::string temp = out + ".tmp";
  {
    // The stream lives in its own block so that it is flushed and closed before the rename;
    // Windows would refuse to rename a file that is still open this way.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
      std::fprintf(stderr, "%s: cannot be written\n", temp.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, out, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot be renamed: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
