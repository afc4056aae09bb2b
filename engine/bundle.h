// A bundle archive (.bld): a read-only file of named, typed entries, read through the type registry.
// Every bundle is outside input: each count, offset and length is checked against the file size before
// it is used, and a bad entry yields no object while the others stay usable.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/type_registry.h"

// One object read from a bundle: storage of its type's size, constructed and destroyed through the type.
class SEntryObject {
 public:
  explicit SEntryObject(const STypeDescriptor* type);
  ~SEntryObject();
  SEntryObject(const SEntryObject&) = delete;
  SEntryObject& operator=(const SEntryObject&) = delete;

  const STypeDescriptor* type() const { return type_; }
  void* data() { return storage_.get(); }
  template <class T>
  T* As() {
    return static_cast<T*>(data());
  }

 private:
  const STypeDescriptor* type_;
  std::unique_ptr<uint8_t[]> storage_;
};
using SEntryObjectPtr = std::unique_ptr<SEntryObject>;

class SBundle {
 public:
  // Layout of the header: three (u8, u32) pairs, the third u32 being the entry count; then 9-byte records.
  static constexpr int kHeaderSize = 15;
  static constexpr int kRecordSize = 9;

  SBundle() = default;
  virtual ~SBundle();
  SBundle(const SBundle&) = delete;
  SBundle& operator=(const SBundle&) = delete;

  // Distance from this entry's offset to the next larger entry offset; 0x7FFFFFFF for the last one.
  virtual int EntrySize(int index);
  // The object of an entry, null when the index, the entry or its type is bad. The caller owns it.
  virtual SEntryObjectPtr ReadEntry(int index, uint32_t flags);
  virtual SEntryObjectPtr ReadEntryByName(const char* name, uint32_t flags);
  // n bytes at the current position; null (and the read marked failed) when they pass the end of the file.
  virtual std::unique_ptr<uint8_t[]> ReadBytes(uint32_t n);
  // The next byte or little-endian u32; 0 and the read marked failed past the end of the file.
  virtual uint8_t ReadU8();
  virtual uint32_t ReadU32();
  virtual void WriteBytes(const void* bytes, uint32_t n);
  virtual void AddEntry(const char* name, int typeIndex, const void* object);
  // Closes any open file, opens path read-only and reads the directory. A file that cannot be opened
  // leaves the bundle without entries.
  virtual void Open(const char* path);
  virtual void Close();
  virtual void ReadDirectory();

  // Index of the entry whose name equals name exactly, -1 when none.
  int FindEntry(const char* name) const;

  bool IsOpen() const { return file_ != nullptr; }
  int entryCount() const { return entryCount_; }
  int directoryEnd() const { return directoryEnd_; }
  // The entry's name; empty for an entry whose record pointed outside the file.
  const std::string& EntryName(int index) const { return entryNames_[static_cast<size_t>(index)]; }
  bool EntryUsable(int index) const;
  int64_t fileSize() const { return fileSize_; }
  const std::string& path() const { return path_; }
  void SetPath(const std::string& path) { path_ = path; }

  // Sticky flag of the current entry read: set by any read past the end of the file.
  bool ReadFailed() const { return readFailed_; }
  // Bytes from the current position to the end of the file.
  int64_t Remaining() const;

 private:
  bool Seek(int64_t position);

  std::FILE* file_ = nullptr;
  std::string path_;
  int64_t fileSize_ = 0;
  int64_t position_ = 0;
  bool readFailed_ = false;
  int directoryEnd_ = kHeaderSize;
  int entryCount_ = 0;
  std::vector<uint32_t> entryOffsets_;
  std::vector<int64_t> payloadPositions_;  // -1 for an entry that cannot be read
  std::vector<std::string> entryNames_;
};
