// The word file: story templates, filler sentences and the two word trees, read whole into memory and checked.
//
// Layout (little-endian, byte offsets):
//   header   u32 magic 12345, u32 s1, s2, s3; section bases B1 = s1 + 12, B2 = s2 + 8, B3 = s3 + 4
//   at 16    u32 N0, then N0 u32 values; template k is a chain of ten sentence records at value + 16
//   at B1    u32 N1, then N1 u32 values; filler sentence k is one sentence record at B1 + value
//   at B2    the plain-word tree; at B3 the picture-word tree. A node is u32 count c and c u32 child
//            offsets relative to its section base; the root is level 0, the children of level-3 nodes
//            are leaves. Plain leaf: u32 length, text. Picture leaf: u32 length, text, u32 length,
//            picture name, u32 layer key (0 place, 1 person, 2 object).
//   sentence u32 blank count n, u32 text length L, L bytes of template text, n x (u32 category key,
//            u32 word key).
// Lengths count the terminating zero. The file comes from outside the program, so the whole structure is
// checked when it is opened and every read afterwards is bounded again: a damaged file fails to open with
// one message and can never make the walk read outside the buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kWordFileMagic = 12345;
constexpr int kTemplateChainLength = 10;  // records per template
constexpr int kTemplateTextSize = 128;    // template text field, terminator included
constexpr int kWordTextSize = 64;         // word and picture-name fields, terminator included
constexpr int kMaxFormattedBlanks = 7;    // a sentence with more blanks is not formatted
constexpr int kMaxFileBlanks = 16;        // a record claiming more blanks is treated as damage
constexpr int kWordTreeLevels = 4;        // root, levels 1 to 3, then the leaves

// One sentence record as stored.
struct SSentenceRecord {
  uint32_t blankCount = 0;
  uint32_t length = 0;           // template text length as stored (terminator counted)
  const char* text = nullptr;    // points into the file buffer; zero-terminated within length bytes
  uint32_t blankOffset = 0;      // file offset of the first (category key, word key) pair
  uint32_t size = 0;             // bytes the record takes: 8 + L + 8n
};

// One leaf of a word tree.
struct SWordLeaf {
  const char* word = nullptr;
  uint32_t wordLength = 0;
  const char* pictureName = nullptr;  // picture leaves only
  uint32_t pictureLength = 0;
  int32_t layerKey = 0;
};

class SWordFile {
 public:
  // Takes the file's bytes and checks all of it. On failure the object stays empty and error says why.
  bool Parse(std::vector<uint8_t> bytes, std::string* error);

  uint32_t Section1() const { return section1_; }
  uint32_t Section2() const { return section2_; }
  uint32_t Section3() const { return section3_; }

  int TemplateCount() const { return templateCount_; }
  int FillerCount() const { return fillerCount_; }
  // Offset of template k's first record or of filler k's record; false when k is out of range.
  bool TemplateOffset(int k, uint32_t& offset) const;
  bool FillerOffset(int k, uint32_t& offset) const;
  // Record `index` of the chain that starts at `offset` (0 for a filler's only record).
  bool ReadSentence(uint32_t offset, int index, SSentenceRecord& out) const;
  // Blank i's keys of a record read by ReadSentence.
  bool ReadBlank(const SSentenceRecord& record, uint32_t i, uint32_t& categoryKey, uint32_t& wordKey) const;

  // Tree access: node at section base + relative offset. A stored count of 0 or less is no children.
  bool NodeCount(uint32_t base, uint32_t relative, int32_t& count) const;
  bool NodeChild(uint32_t base, uint32_t relative, int32_t index, uint32_t& childRelative) const;
  bool ReadLeaf(uint32_t base, uint32_t relative, bool pictureLeaf, SWordLeaf& out) const;

  bool U32(uint64_t offset, uint32_t& out) const;
  size_t Size() const { return bytes_.size(); }

 private:
  bool CheckSentence(uint64_t offset, uint32_t& size, std::string* error) const;
  bool CheckTree(uint32_t base, bool pictureTree, std::string* error) const;
  bool CheckNode(uint32_t base, uint32_t relative, int level, bool pictureTree,
                 std::vector<std::vector<uint32_t>>& seen, std::string* error) const;
  bool CheckLeaf(uint32_t base, uint32_t relative, bool pictureLeaf, std::string* error) const;
  bool Text(uint64_t offset, uint32_t maxLength, const char*& text, uint32_t& length) const;

  std::vector<uint8_t> bytes_;
  uint32_t section1_ = 0, section2_ = 0, section3_ = 0;
  int templateCount_ = 0;
  int fillerCount_ = 0;
};

// The open word file (null until OpenWordFile succeeds) and its three section bases B1, B2, B3.
extern SWordFile* gWordFile;
extern uint32_t gWordSection1;
extern uint32_t gWordSection2;
extern uint32_t gWordSection3;

// The largest word file read (the game's own is some 60 KB); a larger file is refused as damaged.
constexpr size_t kMaxWordFileBytes = size_t(64) << 20;

// Opens `name` (backslashes allowed, as in "media\final.wrd") under the program folder, or under `folder`
// when one is given. Reads and checks the whole file; on success it
// becomes gWordFile until CloseWordFile. On failure nothing is open and WordFileError() holds one
// line naming the file and what is wrong with it.
bool OpenWordFile(const char* name, const char* folder = nullptr);
// The same from bytes already in memory (tests, fuzzing, tools).
bool OpenWordFileFromBytes(std::vector<uint8_t> bytes, std::string* error = nullptr);
void CloseWordFile();
const std::string& WordFileError();
