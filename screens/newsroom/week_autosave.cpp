// The week's autosave into save slot 1: the slot header and the game body, written whole or not at all.
#include "screens/newsroom/week_autosave.h"

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/options.h"
#include "model/game.h"
#include "model/save_game.h"
#include "model/serializable.h"
#include "platform/core/files.h"

namespace {

// "Mon Jan 05 09:07:02 2026" and a line feed, in English whatever the locale.
std::string TimeText(std::time_t when) {
  static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&when, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d\n", kDays[local.tm_wday % 7],
                kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                local.tm_year + 1900);
  return text;
}

}  // namespace

bool AutosaveWeek() {
  if (!gGame) return false;
  const std::string description = "(autosave) - " + TimeText(std::time(nullptr));
  SSaveWriter file;
  file.U32(static_cast<uint32_t>(description.size() + 1));
  file.Bytes(description.c_str(), description.size() + 1);
  file.U8(0);
  WriteSavedGame(*gGame, file);
  const std::string folder = GetOptions()->savedGamesFolder;
  MakeDirectories(folder);
  return WriteFileReplacing(folder + "/save1.dat", file.Data().data(), file.Size());
}
