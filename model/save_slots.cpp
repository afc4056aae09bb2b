// The save-slot files: paths, the description header, labels, writing and loading.
#include "model/save_slots.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/options.h"
#include "model/game.h"
#include "model/save_game.h"
#include "model/serializable.h"
#include "platform/core/files.h"
#include "platform/core/memory_load.h"

namespace {

constexpr size_t kLengthBytes = 4;
// The length word, the description, then the one zero byte before the body.
constexpr size_t kHeaderOverhead = kLengthBytes + 1;

uint32_t ReadLength(const uint8_t* data) {
  return uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
}

void SetLabel(SSlotLabel& label, SSlotResult state, const char* text, size_t length) {
  label.state = state;
  length = std::min(length, kSlotLabelSize - 1);
  std::memcpy(label.text, text, length);
  label.text[length] = 0;
}

}  // namespace

std::string FormatSlotPath(const std::string& folder, int slot) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "save" + std::to_string(slot) + ".dat";
}

std::string FormatSlotPath(int slot) { return FormatSlotPath(GetOptions()->savedGamesFolder, slot); }

std::string FormatSlotTime(const std::tm& local) {
  static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int day = local.tm_wday >= 0 && local.tm_wday < 7 ? local.tm_wday : 0;
  const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n", kDays[day], kMonths[month],
                local.tm_mday % 100, local.tm_hour % 100, local.tm_min % 100, local.tm_sec % 100,
                local.tm_year + 1900);
  return text;
}

namespace {
std::time_t gFixedSlotTime = 0;
}  // namespace

void SetSlotClockForTests(std::time_t when) { gFixedSlotTime = when; }

std::string FormatSlotDescription(const std::string& saveName, std::time_t when) {
  std::tm local{};
  if (!localtime_r(&when, &local)) local = std::tm{};
  return saveName + " - " + FormatSlotTime(local);
}

bool ParseSlotHeader(const uint8_t* data, size_t size, std::string* description, size_t* bodyOffset) {
  if (!data || size < kHeaderOverhead) return false;
  const uint32_t length = ReadLength(data);
  if (length == 0 || length > kMaxSlotDescription || size - kHeaderOverhead < length) return false;
  const auto* text = reinterpret_cast<const char*>(data + kLengthBytes);
  if (description) description->assign(text, strnlen(text, length));
  if (bodyOffset) *bodyOffset = kHeaderOverhead + length;
  return true;
}

SSlotLabel SlotLabelFromBytes(const uint8_t* data, size_t size) {
  SSlotLabel label;
  std::string description;
  if (!ParseSlotHeader(data, size, &description, nullptr)) {
    SetLabel(label, SSlotResult::kDamaged, "", 0);
    return label;
  }
  // A description longer than the label is cut; one without its zero byte ends where its length says.
  SetLabel(label, SSlotResult::kDone, description.data(), description.size());
  return label;
}

namespace {
// Whether a slot file's body would load: read into a game that is thrown away.
bool SlotBodyLoads(const uint8_t* data, size_t size) {
  size_t body = 0;
  if (size > kMaxSlotFileSize || !ParseSlotHeader(data, size, nullptr, &body)) return false;
  SSaveReader reader(data + body, size - body);
  return CheckSavedGame(reader);
}
}  // namespace

SSlotLabel ReadSlotLabel(const std::string& path) {
  std::vector<uint8_t> bytes;
  // The whole file is read and its body checked: a slot that would not load is listed as damaged.
  if (!ReadFileBounded(path, kMaxSlotFileSize + 1, bytes)) {
    SSlotLabel label;
    // Something that is no readable slot file (a folder, a FIFO, a device) is a damaged slot.
    if (PathExists(path)) SetLabel(label, SSlotResult::kDamaged, "", 0);
    else SetLabel(label, SSlotResult::kNoFile, "No File", 7);
    return label;
  }
  SSlotLabel label = SlotLabelFromBytes(bytes.data(), bytes.size());
  if (label.state == SSlotResult::kDone && !SlotBodyLoads(bytes.data(), bytes.size()))
    SetLabel(label, SSlotResult::kDamaged, "", 0);
  return label;
}

void ReadSlotLabels(int page, SSlotLabel labels[kSlotsPerPage]) {
  for (int row = 0; row < kSlotsPerPage; ++row) labels[row] = ReadSlotLabel(FormatSlotPath(SlotOfRow(page, row)));
}

std::vector<uint8_t> BuildSlotFile(SGame& game, const std::string& description) {
  SSaveWriter file;
  // The stored description ends in its zero byte; a longer one than the readers take is cut here.
  const std::string text = description.substr(0, kMaxSlotDescription - 1);
  file.U32(uint32_t(text.size() + 1));
  file.Bytes(text.c_str(), text.size() + 1);
  file.U8(0);
  WriteSavedGame(game, file);
  return file.Data();
}

SSlotResult WriteSlotFile(const std::string& path, const std::string& saveName, SSlotWriteMode mode) {
  if (!gGame) return SSlotResult::kNoGame;
  if (mode == SSlotWriteMode::kCreateOnly && FileExists(path)) return SSlotResult::kExists;
  bool written = false;
  {
    const std::vector<uint8_t> bytes =
        BuildSlotFile(*gGame, FormatSlotDescription(saveName, gFixedSlotTime ? gFixedSlotTime : std::time(nullptr)));
    // A slot the loader would refuse is not written; the slot keeps what it held.
    written = bytes.size() <= kMaxSlotFileSize && WriteFileReplacing(path, bytes.data(), bytes.size());
  }
  // The body of a long game is tens of megabytes the game does not need once it is written.
  ReturnFreeMemory();
  return written ? SSlotResult::kDone : SSlotResult::kWriteFailed;
}

SSlotResult WriteAutosave() { return WriteSlotFile(FormatSlotPath(kAutosaveSlot), "(autosave)"); }

SSlotResult LoadSlotBytes(const uint8_t* data, size_t size) {
  size_t body = 0;
  if (!ParseSlotHeader(data, size, nullptr, &body)) return SSlotResult::kDamaged;
  SSaveReader reader(data + body, size - body);
  return ReadSavedGame(reader) ? SSlotResult::kDone : SSlotResult::kDamaged;
}

SSlotResult LoadSlotFile(const std::string& path) {
  SSlotResult result;
  {
    std::vector<uint8_t> bytes;
    // A file beyond the largest slot is no slot the game wrote: refused from its size, never read.
    if (!ReadWholeFile(path, kMaxSlotFileSize, bytes))
      return PathExists(path) ? SSlotResult::kDamaged : SSlotResult::kNoFile;
    result = LoadSlotBytes(bytes.data(), bytes.size());
  }
  // The file's bytes and the game that was replaced are given back.
  ReturnFreeMemory();
  return result;
}
