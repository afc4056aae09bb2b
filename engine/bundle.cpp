// Reading bundle archives, bounded by the file size at every step.
#include "engine/bundle.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unistd.h>

#include "platform/core/files.h"

// Turns a bundle file into typed objects. Open reads the directory once into three parallel
// vectors of offsets, payload positions and names, and ReadEntry later seeks to a payload, looks
// up the type by its id byte and lets that type's reader pull its fields through ReadU8, ReadU32
// and ReadBytes. These reads share position_, checked against fileSize_, and the flag readFailed_,
// which ReadEntry clears at the start and tests at the end. SEntryObject holds the result in
// zeroed storage and runs the type's construct and destroy callbacks around its life.
SEntryObject::SEntryObject(const STypeDescriptor* type)
    : type_(type), storage_(new uint8_t[static_cast<size_t>(std::max(type->size, 1))]()) {
  if (type_->construct) type_->construct(*type_, storage_.get());
}

SEntryObject::~SEntryObject() {
  if (type_->destroy) type_->destroy(*type_, storage_.get());
}

// Inside a destructor the virtual call resolves to this class's Close, not to an override.
SBundle::~SBundle() { Close(); }

// Scans all offsets because the directory need not be sorted. For offsets 400, 100 and 250, entry
// 1 gives 150 and entry 0 gives INT_MAX. Entries sharing one offset do not count as each other's
// successor.
int SBundle::EntrySize(int index) {
  if (index < 0 || index >= entryCount_) return 0;
  const uint32_t own = entryOffsets_[static_cast<size_t>(index)];
  uint32_t next = 0;
  bool found = false;
  for (int i = 0; i < entryCount_; ++i) {
    const uint32_t other = entryOffsets_[static_cast<size_t>(i)];
    if (other > own && (!found || other < next)) {
      next = other;
      found = true;
    }
  }
  if (!found) return INT_MAX;
  const uint32_t distance = next - own;
  return distance > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(distance);
}

bool SBundle::EntryUsable(int index) const {
  return index >= 0 && index < entryCount_ && payloadPositions_[static_cast<size_t>(index)] >= 0;
}

SEntryObjectPtr SBundle::ReadEntry(int index, uint32_t flags) {
  if (!file_ || !EntryUsable(index)) return nullptr;
  readFailed_ = false;
  if (!Seek(payloadPositions_[static_cast<size_t>(index)])) return nullptr;
  // The id is a signed byte, so 0xFF is looked up as -1.
  const int id = static_cast<int8_t>(ReadU8());
  if (readFailed_) return nullptr;
  const STypeDescriptor* type = GetTypeRegistry()->FindById(id);
  if (!type || type->size < 0) return nullptr;
  auto object = std::make_unique<SEntryObject>(type);
  // The reader starts just past the id byte. On failure the object is destroyed on return, along
  // with what the reader had stored in it.
  if (!type->reader(*type, object->data(), *this, flags) || readFailed_) return nullptr;
  return object;
}

SEntryObjectPtr SBundle::ReadEntryByName(const char* name, uint32_t flags) {
  return ReadEntry(FindEntry(name), flags);
}

int64_t SBundle::Remaining() const { return file_ ? fileSize_ - position_ : 0; }

bool SBundle::Seek(int64_t position) {
  // The end of the file itself is a valid position; a read from there then fails.
  if (!file_ || position < 0 || position > fileSize_) {
    readFailed_ = true;
    return false;
  }
  if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) {
    readFailed_ = true;
    return false;
  }
  position_ = position;
  return true;
}

std::unique_ptr<uint8_t[]> SBundle::ReadBytes(uint32_t n) {
  // Checked before allocating, so a huge n from a damaged file costs no memory.
  if (!file_ || static_cast<int64_t>(n) > Remaining()) {
    readFailed_ = true;
    return nullptr;
  }
  // A request for zero bytes still gets a buffer, leaving null to mean failure alone.
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[n ? n : 1]);
  if (n && std::fread(bytes.get(), 1, n, file_) != n) {
    readFailed_ = true;
    return nullptr;
  }
  position_ += n;
  return bytes;
}

uint8_t SBundle::ReadU8() {
  if (!file_ || Remaining() < 1) {
    readFailed_ = true;
    return 0;
  }
  const int c = std::fgetc(file_);
  if (c == EOF) {
    readFailed_ = true;
    return 0;
  }
  position_ += 1;
  return static_cast<uint8_t>(c);
}

uint32_t SBundle::ReadU32() {
  uint8_t b[4];
  if (!file_ || Remaining() < 4 || std::fread(b, 1, 4, file_) != 4) {
    readFailed_ = true;
    return 0;
  }
  position_ += 4;
  // The lowest byte comes first: 2C 01 00 00 gives 300. The top byte is made unsigned before
  // shifting so that it cannot run into the sign bit of an int.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void SBundle::WriteBytes(const void* bytes, uint32_t n) {
  // Bundles are opened read-only; the game never writes one.
  if (file_ && n) std::fwrite(bytes, 1, n, file_);
}

void SBundle::AddEntry(const char*, int, const void*) {}

void SBundle::Open(const char* path) {
  Close();
  // Only a regular file: a FIFO or device in a bundle's place would hang or never end.
  const int fd = path ? OpenRegularFile(path) : -1;
  if (fd < 0) return;
  file_ = fdopen(fd, "rb");
  // Once fdopen succeeds the stream owns the descriptor and fclose closes it; until then it must
  // be closed by hand.
  if (!file_) {
    ::close(fd);
    return;
  }
  ReadDirectory();
}

void SBundle::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileSize_ = 0;
  position_ = 0;
  directoryEnd_ = kHeaderSize;
  entryCount_ = 0;
  entryOffsets_.clear();
  payloadPositions_.clear();
  entryNames_.clear();
}

void SBundle::ReadDirectory() {
  entryCount_ = 0;
  entryOffsets_.clear();
  payloadPositions_.clear();
  entryNames_.clear();
  directoryEnd_ = kHeaderSize;
  if (!file_ || fseeko(file_, 0, SEEK_END) != 0) return;
  fileSize_ = ftello(file_);
  if (fileSize_ < 0) fileSize_ = 0;
  readFailed_ = false;
  if (!Seek(0)) return;
  // These five reads step over the header's first 11 bytes, up to the entry count.
  ReadU8();
  ReadU32();
  ReadU8();
  ReadU32();
  ReadU8();
  const uint32_t declared = ReadU32();
  if (readFailed_) return;

  // A count larger than the directory the file can hold is cut to the records that are there.
  const int64_t fitting = (fileSize_ - kHeaderSize) / kRecordSize;
  // A 60-byte file has room for (60 - 15) / 9 = 5 records, so a declared count of 1000 becomes 5.
  const int64_t count = std::min<int64_t>(declared, std::min<int64_t>(fitting, INT_MAX / kRecordSize));
  directoryEnd_ = static_cast<int>(kHeaderSize + kRecordSize * count);
  entryOffsets_.reserve(static_cast<size_t>(count));

  for (int64_t i = 0; i < count; ++i) {
    // Cleared for each record, so a bad entry head does not end the loop for those after it.
    readFailed_ = false;
    if (!Seek(kHeaderSize + kRecordSize * i)) break;
    ReadU8();
    const uint32_t offset = ReadU32();
    if (readFailed_ || offset == 0) break;  // offset 0 ends the directory
    // All three vectors grow together before the head is checked. A bad entry thus keeps its index
    // and its offset, with position -1 marking it unusable.
    entryOffsets_.push_back(offset);
    entryNames_.emplace_back();
    payloadPositions_.push_back(-1);

    // The entry's head: u8, signed name length, the name, then the type id byte, all inside the file.
    if (static_cast<int64_t>(offset) + 2 > fileSize_ || !Seek(offset)) continue;
    ReadU8();
    const int length = static_cast<int8_t>(ReadU8());
    // The extra byte is the type id. With offset 100 and length 4, the name fills bytes 102 to 105
    // and the payload position is 106.
    if (readFailed_ || length < 0 || Remaining() < length + 1) continue;
    std::string name(static_cast<size_t>(length), '\0');
    if (length && std::fread(name.data(), 1, static_cast<size_t>(length), file_) != static_cast<size_t>(length))
      continue;
    // The name was read straight from the stream, so position_ has to be moved along by hand.
    position_ += length;
    entryNames_.back() = std::move(name);
    payloadPositions_.back() = position_;
  }
  entryCount_ = static_cast<int>(entryOffsets_.size());
  readFailed_ = false;
}

int SBundle::FindEntry(const char* name) const {
  if (!name) return -1;
  // The first usable entry wins when names repeat. Unusable ones are skipped, as their empty names
  // would otherwise match an empty string.
  for (int i = 0; i < entryCount_; ++i)
    if (payloadPositions_[static_cast<size_t>(i)] >= 0 && entryNames_[static_cast<size_t>(i)] == name) return i;
  return -1;
}
