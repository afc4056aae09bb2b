// The in-game menu: its issue and weekday line, where each button leads (and that a tutorial greys out
// Save and Load), and the quit and exit question: quitting ends the game and leaves a tutorial behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input.h"
#include "frontend/in_game_menu.h"
#include "frontend/load_screens.h"
#include "frontend/options_screen.h"
#include "frontend/save_screen.h"
#include "model/save_slots.h"
#include "model/tutorial.h"
#include "tests/support/screen_fixture.h"

namespace {

using Menu = SInGameMenuScreen;

// The fixture's two helpers only put the menu up and click. Each test checks the outcome through
// the menu's own fields, the screen queue and the game globals.
class InGameMenuTest : public ScreenTest {
 protected:
  // The cast is unchecked, so it relies on this destination making a Menu.
  Menu* ShowMenu() { return static_cast<Menu*>(Show(SDestination::InGameMenu)); }
  // The screen queued behind the menu after a click on button b.
  SNode* After(int b) {
    // A new menu is shown for every call, so After can be used several times in one test.
    ShowMenu();
    ClickRect(Menu::Layout::kButtons[b]);
    std::vector<SNode*> queued = Queued();
    // If the click queued nothing, the last node is the menu itself, so the callers' dynamic_cast
    // to another screen gives null and the test fails.
    return queued.empty() ? nullptr : queued.back();
  }
};

TEST_F(InGameMenuTest, ShowsTheIssueNumberAndTheWeekdayOfTheTurn) {
  struct Case {
    uint32_t turn;
    const char* issue;
    const char* weekday;  // null: none (the publishing step)
  };
  // Six turns make an issue: five weekdays, then the publishing step. Turn 10 is 10 / 6 + 1 =
  // issue 2 with remainder 4, Friday; turn 5 has remainder 5, so no weekday.
  const Case cases[] = {{0, "Issue Number 1", "Monday"},
                        {10, "Issue Number 2", "Friday"},
                        {12, "Issue Number 3", "Monday"},
                        {5, "Issue Number 1", nullptr}};
  NewGame();
  for (const Case& c : cases) {
    GetGame()->turn = c.turn;
    ShowMenu();
    bool weekdayShown = false;
    bool issueShown = false;
    for (const SDrawnText& text : DrawnTexts()) {
      issueShown |= text.text == c.issue;
      // A null weekday is tested first, so the text is never compared with a null pointer. Once
      // set, the flag stays set for the later texts.
      for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"})
        if (text.text == day) weekdayShown = !c.weekday || text.text == c.weekday ? true : weekdayShown;
      if (!c.weekday)
        for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"})
          EXPECT_NE(text.text, day) << "turn " << c.turn;
    }
    EXPECT_TRUE(issueShown) << "turn " << c.turn;
    if (c.weekday) EXPECT_TRUE(weekdayShown) << "turn " << c.turn;
  }
}

TEST_F(InGameMenuTest, ButtonsLeadToTheirScreensAndATutorialKeepsSaveAndLoadShut) {
  NewGame();
  EXPECT_NE(dynamic_cast<SSaveGameScreen*>(After(Menu::kSave)), nullptr);
  EXPECT_NE(dynamic_cast<SInGameLoadScreen*>(After(Menu::kLoad)), nullptr);
  EXPECT_NE(dynamic_cast<SInGameOptionsScreen*>(After(Menu::kOptions)), nullptr);

  // These arguments start a tutorial, which the assertion below confirms before the shut buttons
  // are tried.
  NewGame(3, 1);
  ASSERT_EQ(gGameMode, kModeTutorial);
  for (int b : {Menu::kSave, Menu::kLoad}) {
    Menu* menu = ShowMenu();
    ClickRect(Menu::Layout::kButtons[b]);
    EXPECT_FALSE(menu->leaving) << "button " << b;
    // The one queued node is the menu, so the click added no screen behind it.
    EXPECT_EQ(Queued().size(), 1u);
  }
  // Options still answers in the tutorial, so only the two buttons above were shut.
  EXPECT_NE(dynamic_cast<SInGameOptionsScreen*>(After(Menu::kOptions)), nullptr);
}

TEST_F(InGameMenuTest, QuitAsksThenEndsTheGameAndLeavesTheTutorial) {
  NewGame(3, 2);
  ASSERT_NE(FindTutorial(), nullptr);
  Menu* menu = ShowMenu();
  ClickRect(Menu::Layout::kButtons[Menu::kQuit]);
  ASSERT_EQ(menu->boxState, Menu::kQuitBox);
  ASSERT_NE(menu->box.boxSprite, nullptr);
  // Counted with one box open, this is the figure every later opening must match; a picture kept
  // from an earlier box would raise it.
  const long withTheBox = BitmapReferences();
  ClickRect(Menu::Layout::kButtons[Menu::kResume]);  // the box keeps the buttons shut
  EXPECT_FALSE(menu->leaving);
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_EQ(menu->boxState, Menu::kMenu);
  EXPECT_NE(gGame, nullptr);
  // The first two passes open the exit box and answer No. The third opens the quit box and leaves
  // it open for the Yes below.
  for (int again = 0; again < 3; ++again) {
    ClickRect(Menu::Layout::kButtons[again == 2 ? Menu::kQuit : Menu::kExit]);
    EXPECT_NE(menu->boxState, Menu::kMenu);
    EXPECT_EQ(BitmapReferences(), withTheBox) << "the box picture is replaced, not stacked";
    if (again < 2) ClickRect(SConfirmBox::kNoRect);
  }
  EXPECT_EQ(menu->boxState, Menu::kQuitBox);

  ClickRect(SConfirmBox::kYesRect);
  EXPECT_EQ(gGame, nullptr);
  EXPECT_EQ(gTutorial, nullptr);
  EXPECT_EQ(gGameMode, kModeFreePlay);
  EXPECT_EQ(gTutorialStep, 0);
  EXPECT_EQ(gTutorialBoxOpen, 0);
  // The game globals change with the click itself, but the change of screen is checked only after
  // further frames.
  Frames(2);
  EXPECT_NE(Head(), menu);
  EXPECT_NE(HeadNode(), nullptr) << "a main menu follows";
  EXPECT_EQ(gTutorial, nullptr) << "no screen of the front end makes a stray lesson";
}

TEST_F(InGameMenuTest, ExitAsksAndYesEndsTheProgram) {
  NewGame();
  Menu* menu = ShowMenu();
  ClickRect(Menu::Layout::kButtons[Menu::kExit]);
  ASSERT_EQ(menu->boxState, Menu::kExitBox);
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_EQ(menu->boxState, Menu::kMenu);
  EXPECT_EQ(gQuitRequested, 0);
  ClickRect(Menu::Layout::kButtons[Menu::kExit]);
  // The click is made by hand, one frame with the button down and one with it up, so the request
  // is checked right after the release.
  MoveMouse(CentreX(SConfirmBox::kYesRect), CentreY(SConfirmBox::kYesRect));
  shell_->backend.input.SetButton(0, true);
  Frame();
  shell_->backend.input.SetButton(0, false);
  Frame();
  EXPECT_EQ(gQuitRequested, 1);
  EXPECT_FALSE(std::filesystem::exists(FormatSlotPath(1))) << "nothing is saved on the way out";
  EXPECT_FALSE(Frame()) << "the program ends at the next frame";
}

}  // namespace
