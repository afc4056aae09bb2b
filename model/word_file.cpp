// Reads and checks the word file, and gives bounded access to its records and trees.
#include "model/word_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/core/files.h"

// Loads a word file into one byte buffer, checks its structure once, then answers queries from
// that buffer. OpenWordFile reads the bytes and hands them to OpenWordFileFromBytes, whose Parse
// checks the template chains, the fillers and both trees before the file is published in the
// globals. Later reads go from an offset or node to a record or leaf, and repeat the bounds checks
// through U32 and Text. The texts they return point into the buffer, so they last only until
// CloseWordFile, which opening another file also calls.
SWordFile* gWordFile = nullptr;
uint32_t gWordSection1 = 0;
uint32_t gWordSection2 = 0;
uint32_t gWordSection3 = 0;

namespace {

std::string gWordFileError;

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool SWordFile::U32(uint64_t offset, uint32_t& out) const {
  // The first test keeps the unsigned subtraction from wrapping. With 10 bytes, offset 6 leaves
  // exactly four and passes, while 7 fails.
  if (offset > bytes_.size() || bytes_.size() - offset < 4) {
    out = 0;
    return false;
  }
  const uint8_t* p = bytes_.data() + offset;
  out = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return true;
}

// A stored text: u32 length (terminator counted, 1..maxLength) and the bytes, with a zero among them.
bool SWordFile::Text(uint64_t offset, uint32_t maxLength, const char*& text, uint32_t& length) const {
  if (!U32(offset, length)) return false;
  if (length == 0 || length > maxLength) return false;
  uint64_t start = offset + 4;
  if (start > bytes_.size() || bytes_.size() - start < length) return false;
  const char* p = reinterpret_cast<const char*>(bytes_.data() + start);
  // The zero may come before the last byte; length still covers the whole stored field, and
  // ReadLeaf steps by it.
  if (std::memchr(p, 0, length) == nullptr) return false;
  text = p;
  return true;
}

// Yields the record's full size so that callers can step to the next one: 2 blanks and a 20-byte
// text give 8 + 20 + 16 = 44.
bool SWordFile::CheckSentence(uint64_t offset, uint32_t& size, std::string* error) const {
  uint32_t blanks = 0, length = 0;
  if (!U32(offset, blanks) || !U32(offset + 4, length))
    return Fail(error, "a sentence record lies outside the file");
  // This is the damage limit of 16. A record with more than kMaxFormattedBlanks but no more than
  // 16 still passes here.
  if (blanks > uint32_t(kMaxFileBlanks)) return Fail(error, "a sentence record has too many blanks");
  if (length == 0 || length > uint32_t(kTemplateTextSize))
    return Fail(error, "a sentence text is empty or longer than 127 characters");
  uint64_t textAt = offset + 8;
  uint64_t end = textAt + length + 8ull * blanks;
  if (end > bytes_.size()) return Fail(error, "a sentence record runs past the end of the file");
  if (std::memchr(bytes_.data() + textAt, 0, length) == nullptr)
    return Fail(error, "a sentence text has no terminating zero");
  size = static_cast<uint32_t>(8 + length + 8ull * blanks);
  return true;
}

// Runs the same reader that later lookups use, so a leaf accepted here also reads back afterwards.
bool SWordFile::CheckLeaf(uint32_t base, uint32_t relative, bool pictureLeaf, std::string* error) const {
  SWordLeaf leaf;
  if (!ReadLeaf(base, relative, pictureLeaf, leaf)) return Fail(error, "a word of a word tree is damaged");
  return true;
}

bool SWordFile::CheckNode(uint32_t base, uint32_t relative, int level, bool pictureTree,
                          std::vector<std::vector<uint32_t>>& seen, std::string* error) const {
  // Nodes may be shared; each (level, node) is checked once so a hostile file cannot make this explode.
  auto& done = seen[level];
  // Needs the list of this level sorted; the insertion at the end keeps it so.
  if (std::binary_search(done.begin(), done.end(), relative)) return true;
  int32_t count = 0;
  if (!NodeCount(base, relative, count)) return Fail(error, "a node of a word tree lies outside the file");
  for (int32_t i = 0; i < count; ++i) {
    uint32_t child = 0;
    if (!NodeChild(base, relative, i, child)) return Fail(error, "a node of a word tree is damaged");
    // Levels 0 to 2 recurse and the children of level 3 are read as leaves. The fixed depth also
    // ends the descent when a node's child offset leads back to itself or to an ancestor.
    bool ok = level + 1 < kWordTreeLevels ? CheckNode(base, child, level + 1, pictureTree, seen, error)
                                          : CheckLeaf(base, child, pictureTree, error);
    if (!ok) return false;
  }
  // Recorded only after the whole subtree has passed. A failure needs no record because it ends
  // the entire parse.
  done.insert(std::upper_bound(done.begin(), done.end(), relative), relative);
  return true;
}

bool SWordFile::CheckTree(uint32_t base, bool pictureTree, std::string* error) const {
  // Each tree gets fresh lists, since the offsets are relative to its own base and the two leaf
  // formats differ.
  std::vector<std::vector<uint32_t>> seen(kWordTreeLevels);
  return CheckNode(base, 0, 0, pictureTree, seen, error);
}

bool SWordFile::Parse(std::vector<uint8_t> bytes, std::string* error) {
  *this = SWordFile();
  // Everything is built in a local object and moved over at the very end, so an early return
  // leaves this object empty.
  SWordFile f;
  f.bytes_ = std::move(bytes);
  uint32_t magic = 0, s1 = 0, s2 = 0, s3 = 0;
  if (!f.U32(0, magic) || !f.U32(4, s1) || !f.U32(8, s2) || !f.U32(12, s3))
    return Fail(error, "it is too short to be a word file");
  if (magic != kWordFileMagic) return Fail(error, "it is not a word file");
  // Added in 64 bits so that a huge stored value cannot wrap round to a small offset that would
  // pass the next test.
  uint64_t b1 = uint64_t(s1) + 12, b2 = uint64_t(s2) + 8, b3 = uint64_t(s3) + 4;
  if (b1 >= f.bytes_.size() || b2 >= f.bytes_.size() || b3 >= f.bytes_.size())
    return Fail(error, "a section lies outside the file");
  f.section1_ = uint32_t(b1);
  f.section2_ = uint32_t(b2);
  f.section3_ = uint32_t(b3);

  uint32_t n0 = 0, n1 = 0;
  // U32 succeeding at 16 proves there are at least 20 bytes, so the subtraction cannot wrap.
  // Dividing the remainder by 4 avoids multiplying an unchecked count.
  if (!f.U32(16, n0) || n0 == 0 || n0 > (f.bytes_.size() - 20) / 4)
    return Fail(error, "its list of templates is damaged");
  f.templateCount_ = int(n0);
  if (!f.U32(b1, n1) || n1 == 0 || n1 > (f.bytes_.size() - b1 - 4) / 4)
    return Fail(error, "its list of filler sentences is damaged");
  f.fillerCount_ = int(n1);

  for (int k = 0; k < f.templateCount_; ++k) {
    uint32_t value = 0;
    // The result can be ignored: the count test above has already shown that the whole value list
    // lies in the buffer.
    f.U32(20 + 4ull * k, value);
    uint64_t at = uint64_t(value) + 16;
    for (int r = 0; r < kTemplateChainLength; ++r) {
      uint32_t size = 0;
      // Records have no index of their own; each one's size locates the next. A value of 100 puts
      // the first record at 116, and if that takes 44 bytes the second is at 160.
      if (!f.CheckSentence(at, size, error)) return false;
      at += size;
    }
  }
  for (int k = 0; k < f.fillerCount_; ++k) {
    uint32_t value = 0, size = 0;
    f.U32(b1 + 4 + 4ull * k, value);
    // Filler values count from the section base, whereas template values count from byte 16.
    if (!f.CheckSentence(b1 + value, size, error)) return false;
  }
  if (!f.CheckTree(f.section2_, false, error) || !f.CheckTree(f.section3_, true, error)) return false;
  *this = std::move(f);
  return true;
}

bool SWordFile::TemplateOffset(int k, uint32_t& offset) const {
  uint32_t value = 0;
  if (k < 0 || k >= templateCount_ || !U32(20 + 4ull * k, value)) return false;
  uint64_t at = uint64_t(value) + 16;
  if (at >= bytes_.size()) return false;
  offset = uint32_t(at);
  return true;
}

bool SWordFile::FillerOffset(int k, uint32_t& offset) const {
  uint32_t value = 0;
  if (k < 0 || k >= fillerCount_ || !U32(uint64_t(section1_) + 4 + 4ull * k, value)) return false;
  uint64_t at = uint64_t(section1_) + value;
  if (at >= bytes_.size()) return false;
  offset = uint32_t(at);
  return true;
}

// Walks the chain from its first record, rechecking each on the way, so the cost grows with index.
// The chain's length is not known here: for a template the caller must keep index below
// kTemplateChainLength, or the walk goes on into whatever bytes follow.
bool SWordFile::ReadSentence(uint32_t offset, int index, SSentenceRecord& out) const {
  out = SSentenceRecord();
  if (index < 0) return false;
  uint64_t at = offset;
  for (int r = 0;; ++r) {
    uint32_t size = 0;
    if (!CheckSentence(at, size, nullptr)) return false;
    if (r == index) {
      U32(at, out.blankCount);
      U32(at + 4, out.length);
      out.text = reinterpret_cast<const char*>(bytes_.data() + at + 8);
      // The key pairs start right after the text's stored length, not after its first zero.
      out.blankOffset = uint32_t(at + 8 + out.length);
      out.size = size;
      return true;
    }
    at += size;
  }
}

bool SWordFile::ReadBlank(const SSentenceRecord& record, uint32_t i, uint32_t& categoryKey,
                          uint32_t& wordKey) const {
  if (i >= record.blankCount) return false;
  uint64_t at = uint64_t(record.blankOffset) + 8ull * i;
  return U32(at, categoryKey) && U32(at + 4, wordKey);
}

bool SWordFile::NodeCount(uint32_t base, uint32_t relative, int32_t& count) const {
  uint32_t raw = 0;
  count = 0;
  uint64_t at = uint64_t(base) + relative;
  if (!U32(at, raw)) return false;
  int32_t c = static_cast<int32_t>(raw);
  // A negative count, such as 0xFFFFFFFF read as -1, is a valid node without children, not an
  // error.
  if (c <= 0) return true;
  if (uint64_t(c) > (bytes_.size() - at - 4) / 4) return false;
  count = c;
  return true;
}

bool SWordFile::NodeChild(uint32_t base, uint32_t relative, int32_t index, uint32_t& childRelative) const {
  int32_t count = 0;
  if (!NodeCount(base, relative, count) || index < 0 || index >= count) return false;
  if (!U32(uint64_t(base) + relative + 4 + 4ull * index, childRelative)) return false;
  // Only the child's start is tested here; NodeCount or ReadLeaf checks its contents.
  return uint64_t(base) + childRelative < bytes_.size();
}

bool SWordFile::ReadLeaf(uint32_t base, uint32_t relative, bool pictureLeaf, SWordLeaf& out) const {
  out = SWordLeaf();
  uint64_t at = uint64_t(base) + relative;
  if (!Text(at, kWordTextSize, out.word, out.wordLength)) return false;
  if (!pictureLeaf) return true;
  // Skips the length field and the text. With a 6-byte word the picture's length is at +10, and
  // with a 9-byte picture name the layer key is at +23.
  at += 4 + out.wordLength;
  if (!Text(at, kWordTextSize, out.pictureName, out.pictureLength)) return false;
  at += 4 + out.pictureLength;
  uint32_t key = 0;
  if (!U32(at, key)) return false;
  out.layerKey = static_cast<int32_t>(key);
  return true;
}

bool OpenWordFileFromBytes(std::vector<uint8_t> bytes, std::string* error) {
  // The previous file goes first, so a failed open leaves none open rather than the old one.
  CloseWordFile();
  auto* file = new SWordFile;
  std::string why;
  if (!file->Parse(std::move(bytes), &why)) {
    delete file;
    if (error) *error = why;
    return false;
  }
  // The globals are set together, and only once Parse has accepted the file.
  gWordFile = file;
  gWordSection1 = file->Section1();
  gWordSection2 = file->Section2();
  gWordSection3 = file->Section3();
  return true;
}

bool OpenWordFile(const char* name, const char* folder) {
  const std::string relative = name ? name : "";
  const std::string path = folder ? std::string(folder) + "/" + NativePath(relative) : ProgramFilePath(relative);
  std::vector<uint8_t> bytes;
  std::string why;
  bool ok = false;
  // A file larger than the reader accepts is refused from its size, before it is read.
  bool tooLarge = false;
  if (!ReadWholeFile(path, kMaxWordFileBytes, bytes, &tooLarge)) {
    // OpenWordFileFromBytes is not reached on this path, so the earlier file must be closed here.
    CloseWordFile();
    why = tooLarge           ? "it is too large"
          : FileExists(path) ? "it could not be read"
          : PathExists(path) ? "it is not a regular file"
                             : "it could not be opened";
  } else {
    ok = OpenWordFileFromBytes(std::move(bytes), &why);
  }
  // Success clears the message left by an earlier failure.
  gWordFileError = ok ? std::string() : path + ": " + why;
  return ok;
}

// May be called with nothing open, since deleting null does nothing.
void CloseWordFile() {
  delete gWordFile;
  gWordFile = nullptr;
  gWordSection1 = gWordSection2 = gWordSection3 = 0;
}

const std::string& WordFileError() { return gWordFileError; }
