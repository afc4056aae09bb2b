// Writes bundle archives (.bld) in the layout the game reads; a build tool only, the game never writes one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SBundlePicture {
  std::string name;  // Windows-1252 bytes, at most 127
  int width = 0;
  int height = 0;
  bool keyed = false;
  uint16_t key = 0;              // the transparent 16-bit pixel value when keyed
  std::vector<uint16_t> pixels;  // width x height RGB565, rows without padding
};

class SBundleWriter {
 public:
  // Adds a bitmap entry (type id 0); false with a reason when the picture cannot be stored.
  bool Add(SBundlePicture picture, std::string* error = nullptr);
  // Adds an entry with any type id and raw payload bytes (tests use it for odd entries).
  bool AddRaw(const std::string& name, int8_t typeId, std::vector<uint8_t> payload, std::string* error = nullptr);
  // The whole file as bytes.
  std::vector<uint8_t> Bytes() const;
  // Writes a temporary file beside path and renames it over path. False on any failure.
  bool WriteFile(const std::string& path, std::string* error = nullptr) const;
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    std::string name;
    int8_t typeId;
    std::vector<uint8_t> payload;
  };
  std::vector<Entry> entries_;
};

// The payload of a bitmap entry: width, height, byte size, key enable and three key bytes, then pixels.
std::vector<uint8_t> BitmapPayload(int width, int height, bool keyed, uint16_t key, const std::vector<uint16_t>& pixels);
