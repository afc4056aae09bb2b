// The save-slot files.
#include "model/save_slots.h"

#include <cstdio>
#include <cstring>

#include "engine/options.h"
#include "model/game.h"
#include "model/save_game.h"
#include "model/serializable.h"
#include "platform/core/files.h"

namespace {
const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

std::string FormatSlotPath(const std::string& folder, int slot) {
  return folder + "/save" + std::to_string(slot) + ".dat";
}

std::string FormatSlotPath(int slot) { return FormatSlotPath(GetOptions()->savedGamesFolder, slot); }

std::string FormatSlotTime(const std::tm& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n", kDays[(t.tm_wday % 7 + 7) % 7],
                kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
  return text;
}

std::string FormatSlotDescription(const std::string& saveName, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return saveName + " - " + FormatSlotTime(local);
}

bool ParseSlotHeader(const uint8_t* data, size_t size, std::string* description, size_t* bodyOffset) {
  if (!data || size < 4) return false;
  const uint32_t n = ReadU32(data);
  if (n < 1 || n > kMaxSlotDescription || size_t(5) + n > size) return false;
  const char* text = reinterpret_cast<const char*>(data + 4);
  if (description) description->assign(text, strnlen(text, n));
  if (bodyOffset) *bodyOffset = size_t(5) + n;
  return true;
}

SSlotLabel ReadSlotLabel(const std::string& path) {
  SSlotLabel label;
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, kMaxSlotFileSize, bytes)) return label;
  std::string description;
  if (!ParseSlotHeader(bytes.data(), bytes.size(), &description, nullptr)) {
    label.state = SSlotResult::kDamaged;
    label.text[0] = '\0';
    return label;
  }
  label.state = SSlotResult::kDone;
  const size_t n = std::min(description.size(), kSlotLabelSize - 1);
  std::memcpy(label.text, description.data(), n);
  label.text[n] = '\0';
  return label;
}

void ReadSlotLabels(int page, SSlotLabel labels[kSlotsPerPage]) {
  for (int r = 0; r < kSlotsPerPage; ++r) labels[r] = ReadSlotLabel(FormatSlotPath(SlotOfRow(page, r)));
}

std::vector<uint8_t> BuildSlotFile(SGame& game, const std::string& description) {
  SSaveWriter writer;
  writer.U32(static_cast<uint32_t>(description.size() + 1));
  writer.Bytes(description.c_str(), description.size() + 1);
  writer.U8(0);
  WriteSavedGame(game, writer);
  return writer.Data();
}

SSlotResult WriteSlotFile(const std::string& path, const std::string& saveName, SSlotWriteMode mode) {
  if (!gGame) return SSlotResult::kNoGame;
  if (mode == SSlotWriteMode::kCreateOnly && FileExists(path)) return SSlotResult::kExists;
  const std::vector<uint8_t> bytes = BuildSlotFile(*gGame, FormatSlotDescription(saveName, std::time(nullptr)));
  return WriteFileReplacing(path, bytes.data(), bytes.size()) ? SSlotResult::kDone : SSlotResult::kWriteFailed;
}

SSlotResult WriteAutosave() { return WriteSlotFile(FormatSlotPath(kAutosaveSlot), "(autosave)"); }

SSlotResult LoadSlotBytes(const uint8_t* data, size_t size) {
  size_t body = 0;
  if (!ParseSlotHeader(data, size, nullptr, &body)) return SSlotResult::kDamaged;
  SSaveReader reader(data + body, size - body);
  return ReadSavedGame(reader) ? SSlotResult::kDone : SSlotResult::kDamaged;
}

SSlotResult LoadSlotFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, kMaxSlotFileSize, bytes)) return SSlotResult::kNoFile;
  return LoadSlotBytes(bytes.data(), bytes.size());
}
