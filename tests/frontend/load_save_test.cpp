// The load and save screens over the 24 slot files: what each row shows for empty, valid, damaged and
// autosave files, what Select loads (and that a damaged slot leaves the running game), the in-game load
// question, and the save screen's name entry, its slot-1 refusal and its overwrite question.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/options.h"
#include "engine/text_entry.h"
#include "frontend/load_screens.h"
#include "frontend/save_screen.h"
#include "model/company.h"
#include "model/save_game.h"
#include "model/save_slots.h"
#include "model/serializable.h"
#include "tests/support/screen_fixture.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string U32(uint32_t v) {
  return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

// The body the current game would be saved as.
std::vector<uint8_t> BodyOfCurrentGame() {
  SSaveWriter writer;
  WriteSavedGame(*GetGame(), writer);
  return writer.Data();
}

class LoadSaveTest : public ScreenTest {
 protected:
  std::string Slot(int n) const { return FormatSlotPath(n); }
  void ClickRow(int row) { ClickRect(SSlotListLayout::Row(row)); }
};

// What a slot file holds and what its row shows.
struct SlotCase {
  const char* what;
  std::string (*bytes)();  // null: no file
  const char* shown;       // a part of the row's text
};

TEST_F(LoadSaveTest, EveryRowShowsItsSlotAsDescriptionNoFileOrDamaged) {
  NewGame();
  ASSERT_EQ(WriteAutosave(), SSlotResult::kDone);
  ASSERT_EQ(WriteSlotFile(Slot(2), "Week one"), SSlotResult::kDone);
  ASSERT_EQ(WriteSlotFile(Slot(24), "Last slot"), SSlotResult::kDone);
  const std::string whole = ReadAll(Slot(2));
  WriteBytes(Slot(3), U32(0) + std::string(8, '\0'));                       // no description
  WriteBytes(Slot(4), U32(0xFFFFFFFFu) + "short");                          // length past the file
  WriteBytes(Slot(5), U32(40) + "cut short");                               // description cut off
  WriteBytes(Slot(6), whole.substr(0, whole.size() / 2));                   // body cut off: would not load
  WriteBytes(Slot(7), "");                                                  // empty file
  ASSERT_EQ(WriteSlotFile(Slot(8), std::string(200, 'x')), SSlotResult::kDone);  // longer than a label

  struct Row {
    int slot;
    const char* shown;
  };
  const Row rows[] = {{1, "(autosave) - "}, {2, "Week one - "},    {3, "Damaged File"}, {4, "Damaged File"},
                      {5, "Damaged File"},  {6, "Damaged File"},    {7, "Damaged File"}, {8, "xxxxxxxx"},
                      {9, "No File"},       {24, "Last slot - "}};
  auto* screen = static_cast<SLoadGameScreen*>(Show(SDestination::LoadGame));
  for (const Row& row : rows) {
    const int page = (row.slot - 1) / 6;
    while (screen->page < page) ClickRect(SSlotListLayout::kNextPageRect);
    const char* text = screen->list.Shown((row.slot - 1) % 6);
    EXPECT_NE(std::string(text).find(row.shown), std::string::npos) << "slot " << row.slot << ": " << text;
    EXPECT_LT(std::strlen(text), kSlotLabelSize);
    EXPECT_TRUE(FrameShows(row.shown)) << "slot " << row.slot;
  }
  EXPECT_EQ(screen->page, 3);
  ClickRect(SSlotListLayout::kNextPageRect);  // the last page stays
  EXPECT_EQ(screen->page, 3);
  EXPECT_TRUE(FrameShows("Page 4 of 4"));
}

TEST_F(LoadSaveTest, DamagedOrEmptySlotsLeaveTheRunningGameAndAValidOneReplacesIt) {
  NewGame();
  PlayWeeks(1);
  ASSERT_EQ(WriteSlotFile(Slot(2), "Saved"), SSlotResult::kDone);
  const std::vector<uint8_t> savedBody = BodyOfCurrentGame();
  const std::string whole = ReadAll(Slot(2));
  WriteBytes(Slot(3), whole.substr(0, whole.size() - 7));  // body cut short
  WriteBytes(Slot(4), U32(9) + std::string(9, 'y') + std::string(64, '\x7f'));
  PlayWeeks(1);
  SGame* running = gGame;
  const uint32_t runningTurn = running->turn;

  auto* screen = static_cast<SLoadGameScreen*>(Show(SDestination::LoadGame));
  for (int row : {2, 3, 4}) {  // slots 3 and 4 damaged, slot 5 empty
    ClickRow(row);
    ClickRect(SSlotListLayout::kSelectRect);
    EXPECT_EQ(gGame, running) << "row " << row;
    EXPECT_EQ(gGame->turn, runningTurn);
    EXPECT_EQ(Head(), screen);
    EXPECT_FALSE(screen->leaving);
  }
  ClickRow(1);
  ClickRect(SSlotListLayout::kSelectRect);
  ASSERT_NE(gGame, running);
  EXPECT_EQ(BodyOfCurrentGame(), savedBody);
  if (HasScreenMaker(SDestination::Office)) EXPECT_TRUE(screen->leaving);
}

TEST_F(LoadSaveTest, TheChosenSlotSurvivesAPageTurnAndSelectWithoutAChoiceDoesNothing) {
  NewGame();
  ASSERT_EQ(WriteSlotFile(Slot(3), "Third"), SSlotResult::kDone);
  const std::vector<uint8_t> savedBody = BodyOfCurrentGame();
  PlayWeeks(1);
  SGame* running = gGame;
  auto* screen = static_cast<SLoadGameScreen*>(Show(SDestination::LoadGame));
  ClickRect(SSlotListLayout::kSelectRect);
  EXPECT_EQ(gGame, running);
  ClickRow(2);
  ClickRect(SSlotListLayout::kNextPageRect);
  EXPECT_EQ(screen->selectedRow, 2);
  EXPECT_EQ(screen->page, 1);
  ClickRect(SSlotListLayout::kSelectRect);  // loads slot 3, not slot 9
  EXPECT_NE(gGame, running);
  EXPECT_EQ(BodyOfCurrentGame(), savedBody);
}

TEST_F(LoadSaveTest, InGameLoadAsksFirstAndItsBoxHoldsTheScreen) {
  NewGame();
  ASSERT_EQ(WriteSlotFile(Slot(2), "Saved"), SSlotResult::kDone);
  PlayWeeks(1);
  SGame* running = gGame;
  auto* screen = static_cast<SInGameLoadScreen*>(Show(SDestination::InGameLoad));

  ClickRect(SSlotListLayout::kSelectRect);  // no row chosen: the box opens, OK only closes it, silently
  ASSERT_TRUE(screen->BoxOpen());
  const size_t sounds = shell_->backend.audio.EventsOf(SHeadlessAudio::Call::Create).size();
  ClickRect(SLoadGameScreen::Layout::kBoxOkRect);
  EXPECT_FALSE(screen->BoxOpen());
  EXPECT_EQ(shell_->backend.audio.EventsOf(SHeadlessAudio::Call::Create).size(), sounds);
  EXPECT_EQ(gGame, running);

  ClickRow(1);
  ClickRect(SSlotListLayout::kSelectRect);
  ASSERT_TRUE(screen->BoxOpen());
  ClickRow(0);  // under the box nothing but its buttons answers
  ClickRect(SSlotListLayout::kBackRect);
  EXPECT_EQ(screen->selectedRow, 1);
  EXPECT_FALSE(screen->leaving);
  ClickRect(SLoadGameScreen::Layout::kBoxCancelRect);
  EXPECT_FALSE(screen->BoxOpen());
  EXPECT_EQ(gGame, running);

  ClickRect(SSlotListLayout::kSelectRect);
  ClickRect(SLoadGameScreen::Layout::kBoxOkRect);
  EXPECT_NE(gGame, running);
  EXPECT_FALSE(screen->BoxOpen());
  EXPECT_EQ(gModalCapture, 0);
}

class SaveScreenTest : public LoadSaveTest {
 protected:
  SSaveGameScreen* ShowSave() {
    auto* screen = static_cast<SSaveGameScreen*>(Show(SDestination::SaveGame));
    Frame();
    return screen;
  }
};

TEST_F(SaveScreenTest, TheAutosaveRowRefusesAndAnEmptyNameConfirmsNothing) {
  NewGame();
  SSaveGameScreen* screen = ShowSave();
  ClickRow(0);
  EXPECT_EQ(screen->nameEntry, nullptr);
  EXPECT_EQ(screen->selectedRow, -1);
  ClickRow(1);
  ASSERT_NE(screen->nameEntry, nullptr);
  Key(kScanEnter);
  ClickRect(SSlotListLayout::kSelectRect);
  EXPECT_NE(screen->nameEntry, nullptr);
  EXPECT_FALSE(std::filesystem::exists(Slot(2)));
  EXPECT_FALSE(std::filesystem::exists(Slot(1)));
}

// Each way of confirming a name writes an empty slot at once, with the name exactly as typed.
TEST_F(SaveScreenTest, ReturnKeypadEnterAndSelectEachWriteTheNameAsTyped) {
  struct Case {
    const char* how;
    int row;
    const char* typed;
  };
  const Case cases[] = {{"return", 1, "Week 3"},
                        {"keypad", 2, "100% %s %n \\ 'x' ;,./"},
                        {"select", 3, "abcdefghijklmnopqrstuvwxyz"}};
  NewGame();
  SSaveGameScreen* screen = ShowSave();
  for (const Case& c : cases) {
    ClickRow(c.row);
    ASSERT_NE(screen->nameEntry, nullptr) << c.how;
    Type(c.typed);
    if (std::string(c.how) == "return") Key(kScanEnter);
    if (std::string(c.how) == "keypad") Key(kScanKeypadEnter);
    if (std::string(c.how) == "select") ClickRect(SSlotListLayout::kSelectRect);
    EXPECT_EQ(screen->nameEntry, nullptr) << c.how;
    EXPECT_EQ(screen->selectedRow, c.row);
    const std::string expected = std::string(c.typed).substr(0, SSaveGameScreen::kMaxNameLength) + " - ";
    const SSlotLabel label = ReadSlotLabel(Slot(c.row + 1));
    EXPECT_EQ(label.state, SSlotResult::kDone) << c.how;
    EXPECT_EQ(std::string(label.text).rfind(expected, 0), 0u) << c.how << ": " << label.text;
    EXPECT_EQ(std::string(screen->list.Shown(c.row)), label.text);
    EXPECT_TRUE(FrameShows(expected.substr(0, 6)));
  }
  ClickRect(SSlotListLayout::kSelectRect);  // after a save Select does nothing until a row is chosen
  EXPECT_EQ(screen->nameEntry, nullptr);
}

TEST_F(SaveScreenTest, AUsedSlotAsksAndOnlyYesReplacesIt) {
  NewGame();
  ASSERT_EQ(WriteSlotFile(Slot(2), "Old save"), SSlotResult::kDone);
  const std::string old = ReadAll(Slot(2));
  SSaveGameScreen* screen = ShowSave();

  ClickRow(1);
  Type("New");
  Key(kScanEnter);
  ASSERT_TRUE(screen->BoxOpen());
  EXPECT_EQ(screen->saveName, "New");
  ClickRect(SSlotListLayout::kBackRect);  // the box holds the screen
  EXPECT_FALSE(screen->leaving);
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_FALSE(screen->BoxOpen());
  EXPECT_EQ(ReadAll(Slot(2)), old);

  ClickRow(1);
  Type("New");
  Key(kScanEnter);
  ASSERT_TRUE(screen->BoxOpen());
  ClickRect(SConfirmBox::kYesRect);
  EXPECT_FALSE(screen->BoxOpen());
  EXPECT_EQ(std::string(ReadSlotLabel(Slot(2)).text).rfind("New - ", 0), 0u);
  EXPECT_NE(std::string(screen->list.Shown(1)).find("New - "), std::string::npos);
}

// Another row, or the same row again, drops what was typed and opens one fresh entry; the autosave's row
// leaves the entry as it is.
TEST_F(SaveScreenTest, AClickOnARowWhileTypingOpensOneFreshEntry) {
  NewGame();
  SSaveGameScreen* screen = ShowSave();
  auto liveEntries = [&] {
    int count = 0;
    for (SNode* child = screen->firstChild; child; child = child->next)
      count += dynamic_cast<STextEntry*>(child) && !child->Has(Dead);
    return count;
  };
  ClickRow(2);
  Type("abc");
  ClickRow(0);  // slot 1: refused, the typing goes on
  ASSERT_NE(screen->nameEntry, nullptr);
  EXPECT_STREQ(screen->nameEntry->text, "abc");
  EXPECT_EQ(screen->selectedRow, 2);
  for (int row : {3, 3}) {
    ClickRow(row);
    ASSERT_NE(screen->nameEntry, nullptr);
    EXPECT_STREQ(screen->nameEntry->text, "") << "row " << row;
    EXPECT_EQ(screen->selectedRow, row);
    Frame();
    EXPECT_EQ(liveEntries(), 1);
    Type("xy");
    EXPECT_STREQ(screen->nameEntry->text, "xy");
  }
  Key(kScanEnter);
  EXPECT_EQ(std::string(ReadSlotLabel(Slot(4)).text).rfind("xy - ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(Slot(3)));
}

TEST_F(SaveScreenTest, APageTurnClosesTheEntryAndASlotThatCannotBeWrittenSaysSo) {
  NewGame();
  SSaveGameScreen* screen = ShowSave();
  ClickRow(2);
  Type("abc");
  ClickRect(SSlotListLayout::kPrevPageRect);  // at the first page: the page stays, the entry closes
  EXPECT_EQ(screen->page, 0);
  EXPECT_EQ(screen->nameEntry, nullptr);
  EXPECT_EQ(screen->selectedRow, -1);

  std::filesystem::create_directories(Slot(4));  // a folder where the slot file would go
  ClickRow(3);
  Type("Blocked");
  Key(kScanEnter);
  EXPECT_EQ(screen->lastWrite, SSlotResult::kWriteFailed);
  EXPECT_TRUE(FrameShows("could not be saved"));
  EXPECT_TRUE(std::filesystem::is_directory(Slot(4)));
  // The word was about that slot: choosing another row, or another page, takes it away.
  for (const SRect& choice : {SSlotListLayout::Row(4), SSlotListLayout::Row(3), SSlotListLayout::kNextPageRect}) {
    ClickRect(SSlotListLayout::Row(3));
    Type("Blocked");
    Key(kScanEnter);
    ASSERT_TRUE(FrameShows("could not be saved"));
    ClickRect(choice);
    EXPECT_FALSE(FrameShows("could not be saved"));
    if (screen->page != 0) ClickRect(SSlotListLayout::kPrevPageRect);
  }
}

}  // namespace
