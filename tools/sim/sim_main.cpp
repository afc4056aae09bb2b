// The headless simulation: builds a game of a mode, difficulty and seed and plays it for a number of weeks,
// printing one line of figures per week; it can also save, load, export HTML and list the stories it ran.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/type_registry.h"
#include "engine/options.h"
#include "engine/shell.h"
#include "model/autoplay.h"
#include "model/company.h"
#include "model/game.h"
#include "model/html_export.h"
#include "model/issue.h"
#include "model/player_stories.h"
#include "model/save_game.h"
#include "model/word_file.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/memory_load.h"
#include "platform/core/user_dirs.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: rv_sim [--mode free|scenario|enterprise|tutorial] [--variant N | --all-variants]\n"
               "              [--difficulty 1-3] [--seed N] [--weeks N] [--save FILE] [--load FILE]\n"
               "              [--export-html [FOLDER]] [--list-stories] [--check] [--round-trip N]\n"
               "              [--restart] [--keep-solvent] [--quiet] [--memory]\n");
}

// A headline of the game's Windows-1252 bytes as UTF-8 for the terminal, with every control character
// (C0, DEL and the C1 bytes the page leaves unassigned) and the backslash written as an escape, so that
// a player's text can never drive the terminal.
std::string TerminalText(const std::string& cp1252) {
  std::string out;
  for (unsigned char byte : cp1252) {
    const char32_t code = Cp1252ToUnicode(byte);
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || code == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, code == '\\' ? "\\\\" : "\\x%02X", unsigned(byte));
      out += escaped;
    } else {
      out += Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    }
  }
  return out;
}

// The resident memory and its peak, in kilobytes, from the kernel's view of this process.
void PrintMemory() {
  long resident = -1, peak = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::strncmp(line, "VmRSS:", 6) == 0) resident = std::atol(line + 6);
      if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
    }
    std::fclose(status);
  }
  std::printf("memory resident %ld KB peak %ld KB\n", resident, peak);
}

int ModeNumber(const std::string& name) {
  if (name == "free") return 0;
  if (name == "scenario") return 1;
  if (name == "enterprise") return 2;
  if (name == "tutorial") return 3;
  return -1;
}

bool SaveToFile(SGame& game, const std::string& path) {
  SSaveWriter writer;
  WriteSavedGame(game, writer);
  return WriteFileReplacing(path, writer.Data().data(), writer.Size());
}

bool LoadFromFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, size_t(1) << 30, bytes)) return false;
  SSaveReader reader(bytes);
  return ReadSavedGame(reader);
}

// Save, read back and save again: the two bodies must be the same bytes.
bool RoundTrip(SGame& game, size_t* size) {
  // A body grows little from one round trip to the next: the last one's size, with room to spare.
  static size_t lastSize = 0;
  SSaveWriter first;
  first.Reserve(lastSize + lastSize / 8);
  WriteSavedGame(game, first);
  lastSize = first.Size();
  SSaveReader reader(first.Data());
  if (!ReadSavedGame(reader)) return false;
  SSaveWriter second;
  second.Reserve(first.Size());
  WriteSavedGame(*gGame, second);
  if (size) *size = first.Size();
  if (first.Data() != second.Data()) {
    size_t at = 0;
    while (at < first.Size() && at < second.Size() && first.Data()[at] == second.Data()[at]) ++at;
    std::fprintf(stderr, "rv_sim: the bodies differ from byte %zu of %zu / %zu\n", at, first.Size(), second.Size());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  SGameChoice choice;
  int weeks = 10;
  bool allVariants = false, check = false, quiet = false, restart = false, listStories = false;
  bool exportHtml = false, keepSolvent = false, memory = false;
  int roundTripEvery = 0;
  std::string savePath, loadPath, htmlFolder;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--mode") {
      choice.mode = ModeNumber(value());
      if (choice.mode < 0) {
        Usage();
        return 2;
      }
    } else if (arg == "--variant") choice.variant = std::atoi(value().c_str());
    else if (arg == "--all-variants") allVariants = true;
    else if (arg == "--difficulty") choice.difficulty = std::atoi(value().c_str());
    else if (arg == "--seed") choice.seed = uint32_t(std::strtoul(value().c_str(), nullptr, 10));
    else if (arg == "--weeks") weeks = std::atoi(value().c_str());
    else if (arg == "--save") savePath = value();
    else if (arg == "--load") loadPath = value();
    else if (arg == "--export-html") {
      exportHtml = true;
      if (i + 1 < argc && argv[i + 1][0] != '-') htmlFolder = argv[++i];
    } else if (arg == "--list-stories") listStories = true;
    else if (arg == "--check") check = true;
    else if (arg == "--round-trip") roundTripEvery = std::atoi(value().c_str());
    else if (arg == "--restart") restart = true;
    else if (arg == "--keep-solvent") keepSolvent = true;
    else if (arg == "--quiet") quiet = true;
    else if (arg == "--memory") memory = true;
    else {
      Usage();
      return 2;
    }
  }

  // The per-user folders, as the game has them (HOME decides where).
  SOptions* options = GetOptions();
  SetUserContentPath(options->userContentPath);
  if (htmlFolder.empty()) htmlFolder = options->htmlPapersFolder;
  if (!OpenWordFile("media\\final.wrd") && !quiet)
    std::fprintf(stderr, "rv_sim: %s (stories stay empty)\n", WordFileError().c_str());
  // The bundles as the game loads them, so photos are composed of the pictures the game shows.
  RegisterBitmapWrapperType();
  LoadGameBundles();
  if (GetBitmapManager()->idle().empty() && !quiet)
    std::fprintf(stderr, "rv_sim: no bundle beside the program (photos and pages stay without pictures)\n");

  std::vector<int> variants;
  if (allVariants) {
    int count = choice.mode == 1 ? 8 : choice.mode == 2 ? 3 : choice.mode == 3 ? 8 : 3;
    for (int v = 0; v < count; ++v) variants.push_back(choice.mode == 2 ? v + 1 : v);
  } else {
    variants.push_back(choice.mode == 2 && choice.variant == 0 ? 1 : choice.variant);
  }

  int failures = 0;
  for (int variant : variants) {
    SGameChoice run = choice;
    run.variant = variant;
    if (allVariants && choice.mode == 0) run.difficulty = variant + 1;
    SGame* game = nullptr;
    if (!loadPath.empty()) {
      if (!LoadFromFile(loadPath)) {
        std::fprintf(stderr, "rv_sim: %s is not a saved game this program can read\n", loadPath.c_str());
        return 1;
      }
      game = gGame;
    } else {
      game = StartChosenGame(run);
    }
    SAutoPlayer player;
    player.keepSolvent = keepSolvent;
    for (int week = 0; week < weeks; ++week) {
      SWeekFigures f = player.PlayWeek(*gGame);
      if (!quiet)
        std::printf("mode %d.%d week %u money %.2f sales %d subscribers %d fame %d perception %d rank %d lawsuits %d%s\n",
                    run.mode, run.variant, f.week, double(f.money), f.sales, f.subscribers, f.fame, f.perception,
                    f.rank, f.openLawsuits, f.gameOver ? (f.won ? " won" : " lost") : "");
      if (check) {
        std::string broken = CheckGameInvariants(*gGame);
        if (!broken.empty()) {
          std::fprintf(stderr, "rv_sim: mode %d.%d week %u: %s\n", run.mode, run.variant, f.week, broken.c_str());
          ++failures;
          break;
        }
      }
      if (roundTripEvery > 0 && (week + 1) % roundTripEvery == 0) {
        size_t size = 0;
        const bool same = RoundTrip(*gGame, &size);
        ReturnFreeMemory();  // as the game does after a save or a load
        if (!same) {
          std::fprintf(stderr, "rv_sim: mode %d.%d week %u: the saved game does not read back the same\n", run.mode,
                       run.variant, f.week);
          ++failures;
          break;
        }
      }
      if (f.gameOver) {
        if (!restart) break;
        ++run.seed;
        game = StartChosenGame(run);
      }
    }
    (void)game;
    if (!savePath.empty() && !SaveToFile(*gGame, savePath)) {
      std::fprintf(stderr, "rv_sim: cannot write %s\n", savePath.c_str());
      return 1;
    }
    if (exportHtml) {
      if (gGame->archive.empty()) {
        std::fprintf(stderr, "rv_sim: no published issue to export\n");
      } else {
        SBitmapPictureSource pictures;
        SHtmlExportResult r = ExportIssueAsHtml(htmlFolder, gGame->player->name, *gGame->archive.back(), pictures,
                                                std::time(nullptr));
        std::printf("html %s %s (%d pictures)\n", r.pageWritten ? "written" : "NOT written", r.pagePath.c_str(),
                    r.picturesWritten);
        if (!r.pageWritten) ++failures;
      }
    }
    if (listStories) {
      for (const SPublishedStory& s : player.published)
        std::printf("story week %u %s%s: %s\n", s.week, s.playerStory ? "player" : "generated",
                    s.playerStory ? (s.ownPhoto ? " own-photo" : " game-photo") : "", TerminalText(s.headline).c_str());
    }
  }
  // Measured with the game still held: what a long game keeps in memory.
  if (memory) PrintMemory();
  DeleteGame();
  DestroyBitmapManager();
  DestroyTypeRegistry();
  CloseWordFile();
  return failures ? 1 : 0;
}
