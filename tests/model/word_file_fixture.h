// Builds small word files in memory for the tests, in the game's layout.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Sentences and two word trees are held as plain vectors, and Build turns them into one byte
// vector: a 16-byte header, the templates, the fillers, the plain tree and the picture tree. An
// offset is unknown until its target is written, so Build appends zeros first and patches them as
// it goes. The key functions at the end pack the numbers that a sentence's blanks carry to steer a
// walk through those trees.
struct FixtureSentence {
  std::string text;
  std::vector<std::pair<uint32_t, uint32_t>> blanks;  // category key, word key
};

struct FixtureLeaf {
  std::string word;
  std::string picture;  // picture tree only
  uint32_t layer = 0;
};

// tree[root child][level-1 child][level-2 child] = leaves of that level-3 node
using FixtureTree = std::vector<std::vector<std::vector<std::vector<FixtureLeaf>>>>;

struct FixtureWordFile {
  std::vector<std::vector<FixtureSentence>> templates;  // ten records each
  std::vector<FixtureSentence> fillers;
  FixtureTree plain, picture;

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> b(16, 0);
    auto u32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto patch = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    auto text = [&](const std::string& s) {
      // The stored length counts the closing zero: "head %s" is written as 8, its seven characters
      // and a zero.
      u32(uint32_t(s.size() + 1));
      b.insert(b.end(), s.begin(), s.end());
      b.push_back(0);
    };
    auto sentence = [&](const FixtureSentence& s) {
      u32(uint32_t(s.blanks.size()));
      text(s.text);
      // text() wrote the length first; the record wants count, length, text: already in that order.
      for (auto [c, w] : s.blanks) {
        u32(c);
        u32(w);
      }
    };
    u32(uint32_t(templates.size()));
    size_t list = b.size();
    for (size_t i = 0; i < templates.size(); ++i) u32(0);
    for (size_t i = 0; i < templates.size(); ++i) {
      // Offsets here count from byte 16, where the section starts. With one template the list ends
      // at byte 24, so its entry holds 8. One entry serves a whole chain, whose records simply
      // follow each other.
      patch(list + 4 * i, uint32_t(b.size() - 16));
      for (auto& s : templates[i]) sentence(s);
    }
    size_t b1 = b.size();
    u32(uint32_t(fillers.size()));
    list = b.size();
    for (size_t i = 0; i < fillers.size(); ++i) u32(0);
    for (size_t i = 0; i < fillers.size(); ++i) {
      patch(list + 4 * i, uint32_t(b.size() - b1));
      sentence(fillers[i]);
    }
    auto tree = [&](const FixtureTree& t, bool pictures) {
      size_t base = b.size();
      auto node = [&](size_t count) {
        // An index rather than a pointer is kept, because b may reallocate while the children are
        // appended.
        size_t at = b.size();
        u32(uint32_t(count));
        for (size_t i = 0; i < count; ++i) u32(0);
        return at;
      };
      size_t root = node(t.size());
      for (size_t r = 0; r < t.size(); ++r) {
        patch(root + 4 + 4 * r, uint32_t(b.size() - base));
        size_t n1 = node(t[r].size());
        for (size_t i = 0; i < t[r].size(); ++i) {
          patch(n1 + 4 + 4 * i, uint32_t(b.size() - base));
          size_t n2 = node(t[r][i].size());
          for (size_t j = 0; j < t[r][i].size(); ++j) {
            patch(n2 + 4 + 4 * j, uint32_t(b.size() - base));
            const auto& leaves = t[r][i][j];
            size_t n3 = node(leaves.size());
            for (size_t k = 0; k < leaves.size(); ++k) {
              patch(n3 + 4 + 4 * k, uint32_t(b.size() - base));
              text(leaves[k].word);
              if (pictures) {
                text(leaves[k].picture);
                u32(leaves[k].layer);
              }
            }
          }
        }
      }
      return base;
    };
    size_t b2 = tree(plain, false);
    size_t b3 = tree(picture, true);
    patch(0, 12345);
    // Each header word is stored less its own distance from byte 16, so the words at 4, 8 and 12
    // are short by 12, 8 and 4; a reader adds that back.
    patch(4, uint32_t(b1 - 12));
    patch(8, uint32_t(b2 - 8));
    patch(12, uint32_t(b3 - 4));
    return b;
  }
};

// Keys as the word file's blanks carry them.
inline uint32_t PlainCategory(uint32_t number) { return number << 24; }
// Nothing is masked, so each number must fit in its byte: 33 and 2 give 0x21020000.
inline uint32_t PictureCategory(uint32_t number, uint32_t group) { return number << 24 | group << 16; }
inline uint32_t WordKey(uint32_t root, uint32_t tag, uint32_t level2, uint32_t leaf) {
  return root << 24 | tag << 16 | level2 << 8 | leaf;
}
