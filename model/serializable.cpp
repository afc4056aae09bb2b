// Bounded little-endian reader and writer for the saved model records.
#include "model/serializable.h"

#include <cstring>

// Turns model values into a flat byte buffer and back, low byte first, with floats carried as
// their 32-bit pattern. All writer calls end in appends to data_. On the reading side every value
// passes through Take, the one place that checks the bytes left and moves pos_. Once a Take fails,
// failed_ makes all later ones fail too, so a caller can read a whole record and test for failure
// once.
void SSaveWriter::U8(uint8_t v) { data_.push_back(v); }

void SSaveWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) data_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void SSaveWriter::S32(int32_t v) { U32(static_cast<uint32_t>(v)); }

void SSaveWriter::F32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  U32(bits);
}

void SSaveWriter::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  data_.insert(data_.end(), p, p + size);
}

void SSaveWriter::String(const char* text) {
  if (!text) text = "";
  size_t length = std::strlen(text);
  U32(static_cast<uint32_t>(length + 1));
  Bytes(text, length);
  U8(0);
}

// Compares n with the bytes left instead of adding it to pos_, because that sum could wrap for a
// huge n. On failure pos_ stays where it is and at is left unset.
bool SSaveReader::Take(size_t n, const uint8_t*& at) {
  if (failed_ || n > size_ - pos_) {
    failed_ = true;
    return false;
  }
  at = data_ + pos_;
  pos_ += n;
  return true;
}

uint8_t SSaveReader::U8() {
  const uint8_t* at;
  return Take(1, at) ? at[0] : 0;
}

uint32_t SSaveReader::U32() {
  const uint8_t* at;
  if (!Take(4, at)) return 0;
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

int32_t SSaveReader::S32() { return static_cast<int32_t>(U32()); }

float SSaveReader::F32() {
  uint32_t bits = U32();
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

bool SSaveReader::Bytes(void* out, size_t size) {
  const uint8_t* at;
  if (!Take(size, at)) {
    std::memset(out, 0, size);
    return false;
  }
  std::memcpy(out, at, size);
  return true;
}

bool SSaveReader::String(char* field, size_t fieldSize) {
  if (fieldSize > 0) field[0] = 0;
  uint32_t count = U32();
  const uint8_t* at;
  // The count includes the terminating zero: "abc" is stored with count 4 and needs a field of at
  // least 4 bytes.
  if (failed_ || count == 0 || count > fieldSize || !Take(count, at)) {
    failed_ = true;
    return false;
  }
  std::memcpy(field, at, count - 1);
  field[count - 1] = 0;
  return true;
}

bool SSaveReader::String(std::string& out, size_t maxLength) {
  out.clear();
  uint32_t count = U32();
  const uint8_t* at;
  if (failed_ || count == 0 || count - 1 > maxLength || !Take(count, at)) {
    failed_ = true;
    return false;
  }
  out.assign(reinterpret_cast<const char*>(at), count - 1);
  // Cuts at an embedded zero, so the length agrees with what a reader of c_str() sees.
  out.resize(std::strlen(out.c_str()));
  return true;
}

bool SSaveReader::Count(uint32_t& count, uint32_t maxCount, size_t minElementBytes) {
  count = U32();
  // Divides instead of multiplying, which could overflow. With 10 bytes left and 4-byte elements,
  // 10 / 4 gives 2, so a count of 3 fails.
  if (failed_ || count > maxCount ||
      (minElementBytes > 0 && count > Remaining() / minElementBytes)) {
    failed_ = true;
    count = 0;
    return false;
  }
  return true;
}

int32_t SSaveReader::Ranged(int32_t low, int32_t high) {
  int32_t v = S32();
  if (failed_ || v < low || v > high) {
    failed_ = true;
    return low;
  }
  return v;
}

void SSerializable::Save(SSaveWriter&, int) {}
void SSerializable::Load(SSaveReader&, int) {}
