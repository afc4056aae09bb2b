// The base of every saved model class, and the bounded little-endian reader and writer it saves through.
//
// A game body is written into memory and handed to the file layer in one piece (temporary file, then
// rename), and read back from memory with every read checked against the end. The reader's failure is
// sticky: after the first bad read every further read yields zeros, and the caller checks Ok() once at the
// end of a record or of the whole body.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SSaveWriter {
 public:
  void U8(uint8_t v);
  void U32(uint32_t v);
  void S32(int32_t v);
  void F32(float v);
  void Bytes(const void* data, size_t size);
  // A string: 32-bit count including the terminating zero, the characters, then the zero.
  void String(const char* text);
  void String(const std::string& text) { String(text.c_str()); }

  const std::vector<uint8_t>& Data() const { return data_; }
  size_t Size() const { return data_.size(); }
  // Room for a body of about that size, so that a long game's tens of megabytes are not copied as the
  // buffer grows.
  void Reserve(size_t bytes) { data_.reserve(bytes); }

 private:
  std::vector<uint8_t> data_;
};

class SSaveReader {
 public:
  SSaveReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit SSaveReader(const std::vector<uint8_t>& bytes) : SSaveReader(bytes.data(), bytes.size()) {}

  uint8_t U8();
  uint32_t U32();
  int32_t S32();
  float F32();
  // Reads exactly size bytes, or fails and zero-fills the destination.
  bool Bytes(void* out, size_t size);
  // A string into a field of fieldSize bytes (terminator included). A string that does not fit, or a count
  // of 0, fails the read: it is not cut or skipped, so the rest of the file never drifts out of step.
  bool String(char* field, size_t fieldSize);
  bool String(std::string& out, size_t maxLength);
  // A u32 element count, checked against a maximum and against the bytes left (each element taking at
  // least minElementBytes), so that a huge count fails before anything is allocated.
  bool Count(uint32_t& count, uint32_t maxCount, size_t minElementBytes);
  // An enumeration or index value in [low, high]; out of range fails the read.
  int32_t Ranged(int32_t low, int32_t high);

  void Fail() { failed_ = true; }
  bool Ok() const { return !failed_; }
  size_t Remaining() const { return failed_ ? 0 : size_ - pos_; }
  size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ == size_; }

 private:
  bool Take(size_t n, const uint8_t*& at);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool failed_ = false;
};

// Every saved model class overrides these; the company index is -1 for the player company and for objects
// that belong to no company, 0 to 3 for the competitor slots. The base bodies do nothing.
class SSerializable {
 public:
  virtual ~SSerializable() = default;
  virtual void Save(SSaveWriter& file, int companyIndex);
  virtual void Load(SSaveReader& file, int companyIndex);
};
