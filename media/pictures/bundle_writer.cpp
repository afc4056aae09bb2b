// The bundle writer of the media build.
#include "media/pictures/bundle_writer.h"

#include <cstdio>
#include <filesystem>

namespace {
// Packs named pictures into one little-endian byte archive and puts it on disk. Add checks a
// picture and turns it into a payload, AddRaw queues it in entries_, and Bytes lays out a 15-byte
// header, a table of 9-byte records and then the entries in the order they were added. WriteFile
// saves that result through a temporary file.
void PutU8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> BitmapPayload(int width, int height, bool keyed, uint16_t key, const std::vector<uint16_t>& pixels) {
  std::vector<uint8_t> out;
  // Two bytes per pixel: a 2 x 2 picture has byteSize 8 and, with the 16 bytes written before the
  // pixels, a payload of 24. The pixel count is not compared with the size here; Add does that
  // first.
  const uint32_t byteSize = static_cast<uint32_t>(width) * 2 * static_cast<uint32_t>(height);
  out.reserve(16 + byteSize);
  PutU32(out, static_cast<uint32_t>(width));
  PutU32(out, static_cast<uint32_t>(height));
  PutU32(out, byteSize);
  PutU8(out, keyed ? 1 : 0);
  PutU8(out, static_cast<uint8_t>(key & 0xFF));
  PutU8(out, static_cast<uint8_t>(key >> 8));
  PutU8(out, 0);
  for (uint16_t p : pixels) {
    out.push_back(static_cast<uint8_t>(p & 0xFF));
    out.push_back(static_cast<uint8_t>(p >> 8));
  }
  return out;
}

bool SBundleWriter::Add(SBundlePicture picture, std::string* error) {
  // With both sides at most 4096, the byte size peaks at 33554432, well within 32 bits.
  if (picture.width < 1 || picture.height < 1 || picture.width > 4096 || picture.height > 4096) {
    if (error) *error = "size out of range";
    return false;
  }
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
    if (error) *error = "pixel count does not match the size";
    return false;
  }
  return AddRaw(picture.name, 0, BitmapPayload(picture.width, picture.height, picture.keyed, picture.key, picture.pixels),
                error);
}

bool SBundleWriter::AddRaw(const std::string& name, int8_t typeId, std::vector<uint8_t> payload, std::string* error) {
  // The length is stored in a single byte ahead of the name, with no terminator.
  if (name.size() > 127) {
    if (error) *error = "name longer than 127 bytes";
    return false;
  }
  entries_.push_back(Entry{name, typeId, std::move(payload)});
  return true;
}

std::vector<uint8_t> SBundleWriter::Bytes() const {
  std::vector<uint8_t> out;
  PutU8(out, 0);
  PutU32(out, 0);
  PutU8(out, 0);
  PutU32(out, 0);
  PutU8(out, 0);
  PutU32(out, static_cast<uint32_t>(entries_.size()));
  // Offsets count from the start of the file, so the first entry follows the whole table: with two
  // entries it sits at 15 + 18 = 33.
  uint32_t offset = static_cast<uint32_t>(15 + 9 * entries_.size());
  for (const Entry& entry : entries_) {
    // A 9-byte record: u8, the u32 offset, and four bytes the game does not read.
    PutU8(out, 0);
    PutU32(out, offset);
    PutU32(out, 0);
    // The 3 covers the lead byte, the name length and the type id written in the loop below, and
    // must change along with them. A 4-byte name with a 24-byte payload moves the offset from 33
    // to 64.
    offset += static_cast<uint32_t>(3 + entry.name.size() + entry.payload.size());
  }
  for (const Entry& entry : entries_) {
    PutU8(out, 0);
    PutU8(out, static_cast<uint8_t>(entry.name.size()));
    out.insert(out.end(), entry.name.begin(), entry.name.end());
    PutU8(out, static_cast<uint8_t>(entry.typeId));
    out.insert(out.end(), entry.payload.begin(), entry.payload.end());
  }
  return out;
}

bool SBundleWriter::WriteFile(const std::string& path, std::string* error) const {
  const std::vector<uint8_t> bytes = Bytes();
  const std::string temp = path + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    if (error) *error = "cannot create " + temp;
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose flushes what is still buffered, so a full disk may show up only here.
  const bool closed = std::fclose(file) == 0;
  std::error_code code;
  if (!written || !closed) {
    std::filesystem::remove(temp, code);
    if (error) *error = "cannot write " + temp;
    return false;
  }
  std::filesystem::rename(temp, path, code);
  if (code) {
    std::filesystem::remove(temp, code);
    if (error) *error = "cannot rename to " + path;
    return false;
  }
  return true;
}
