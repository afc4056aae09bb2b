// The save-slot files: slot numbering and paths, the description header before the game body, the slot
// labels the load and save screens list, writing a slot (and the autosave into slot 1) and loading one.
//
// A slot file is: a 32-bit little-endian length N, N bytes of description ("<name> - <time text>" with
// its zero byte), one zero byte, then the game body. A slot file is outside input: its header is checked
// against the file, and a damaged file is reported, never loaded. Writing goes to a temporary file that
// is renamed into place, so a failed write leaves the slot as it was.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class SGame;

constexpr int kSlotCount = 24;
constexpr int kSlotsPerPage = 6;
constexpr int kSlotPages = kSlotCount / kSlotsPerPage;
constexpr int kAutosaveSlot = 1;
// A label holds 127 characters and its zero byte.
constexpr size_t kSlotLabelSize = 128;
// The longest description a slot may carry; the game's own are 30 to 52 bytes.
constexpr uint32_t kMaxSlotDescription = 4096;
// The largest slot file that is written and read. A game grows its slot by its archive, about 17 KB a
// week, so this is some 15,000 weeks of play; the reader takes memory only for what a file holds.
constexpr size_t kMaxSlotFileSize = size_t(256) << 20;

enum class SSlotResult : uint8_t {
  kDone,
  kNoFile,       // there is no file
  kDamaged,      // the header or the body does not hold together; nothing was loaded
  kWriteFailed,  // nothing was written; the slot keeps what it held
  kExists,       // create-only write over a file that exists: nothing was written
  kNoGame,       // there is no current game to write
};

// The slot file of slot n: "save<n>.dat" in the options' saved-games folder (or the given folder).
std::string FormatSlotPath(int slot);
std::string FormatSlotPath(const std::string& folder, int slot);
// The slot number shown on page p (0..3), row r (0..5): p * 6 + r + 1.
inline int SlotOfRow(int page, int row) { return page * kSlotsPerPage + row + 1; }

// The 25-character time text of a description: "Mon Jan 05 09:07:02 2026" and a line feed, always in
// English and with a two-digit day.
std::string FormatSlotTime(const std::tm& local);
// "<saveName> - <time text>" at the local time of when.
std::string FormatSlotDescription(const std::string& saveName, std::time_t when);
// Tests fix the time that new slot descriptions are written with; 0 gives them the clock again.
void SetSlotClockForTests(std::time_t when);

// A slot's label: kDone with the stored description (line feed included; a description longer than the
// label is cut), kNoFile with "No File" when nothing is there, or kDamaged with an empty text when the
// header does not fit the file, the body would not load (ReadSlotLabel checks the whole file) or the
// slot's place holds no readable regular file. The text is always terminated.
struct SSlotLabel {
  SSlotResult state = SSlotResult::kNoFile;
  char text[kSlotLabelSize] = "No File";
};
SSlotLabel ReadSlotLabel(const std::string& path);
// The label of a slot file's first bytes (at least the header), from the header alone.
SSlotLabel SlotLabelFromBytes(const uint8_t* data, size_t size);
// The six labels of page p (0..3) of the saved-games folder.
void ReadSlotLabels(int page, SSlotLabel labels[kSlotsPerPage]);

// Checks a slot file's header against its bytes: 1 <= N <= kMaxSlotDescription and 5 + N <= size. Gives
// the description (cut at its first zero byte) and the offset of the body.
bool ParseSlotHeader(const uint8_t* data, size_t size, std::string* description, size_t* bodyOffset);
// A whole slot file for a game: header with the description, the zero byte, the body.
std::vector<uint8_t> BuildSlotFile(SGame& game, const std::string& description);

enum class SSlotWriteMode : uint8_t {
  kReplace,     // create, or replace the slot as a whole
  kCreateOnly,  // create; a file that exists is left alone (kExists)
};
// Writes the current game into a slot file with the description "<saveName> - <time text>". kDone, or
// kWriteFailed (the old slot stays; also for a file larger than kMaxSlotFileSize), kExists, kNoGame.
SSlotResult WriteSlotFile(const std::string& path, const std::string& saveName,
                          SSlotWriteMode mode = SSlotWriteMode::kReplace);
// The autosave: the current game into slot 1 as "(autosave)", replacing what the slot held.
SSlotResult WriteAutosave();

// Loads a slot file's bytes: the header is checked and the body read by ReadSavedGame, which makes the
// game read the current one. kDamaged leaves the running game and every game global as they were.
SSlotResult LoadSlotBytes(const uint8_t* data, size_t size);
// Reads the slot file and loads it: kDone, kNoFile (nothing there) or kDamaged (also anything that is no
// readable regular file).
SSlotResult LoadSlotFile(const std::string& path);
