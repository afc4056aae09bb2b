// The names screen: the prompt, what the entry keeps of odd input, the empty name, the masthead choice and
// the rivals' papers after OK.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input.h"
#include "engine/text.h"
#include "frontend/game_select_screen.h"
#include "frontend/names_screen.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/mastheads.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SNamesScreen::Layout;

class NamesTest : public ScreenTest {
 protected:
  SNamesScreen* ShowNames() {
    NewGame(0, 0, 2, 7);
    std::snprintf(GetGame()->player->name, sizeof GetGame()->player->name, "%s", "Before");
    return static_cast<SNamesScreen*>(Show(SDestination::Names));
  }
};

TEST_F(NamesTest, TheNameIsKeptExactlyAsTyped) {
  struct Case {
    const char* name;
    const char* typed;     // null: no key at all
    const char* expected;  // the paper's name after OK
  };
  const Case cases[] = {
      {"OK before any key takes the prompt", nullptr, "Company Name"},
      {"plain", "Daily Dirt", "Daily Dirt"},
      {"format characters and every symbol the keyboard gives", "%s%n 100% @#$^*() [x]\\;',./`-=",
       "%s%n 100% @#$^*() [x]\\;',./`-="},
      {"cut at 36 characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789TOOLONG", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SNamesScreen* screen = ShowNames();
    EXPECT_STREQ(screen->Name(), "Company Name");
    if (c.typed) {
      Type(c.typed);
      EXPECT_STREQ(screen->Name(), c.expected);
      // The field shows the text as typed (its end, where the caret is, when it is wider than the field),
      // never as a format or with mnemonic marks.
      const std::string expected = c.expected;
      bool shown = false;
      for (const SDrawnText& drawn : DrawnTexts())
        if (!drawn.text.empty() && drawn.text.size() <= expected.size() && (drawn.format & DT_NOPREFIX) &&
            expected.compare(expected.size() - drawn.text.size(), std::string::npos, drawn.text) == 0)
          shown = true;
      EXPECT_TRUE(shown);
    }
    ClickRect(Layout::kOk);
    EXPECT_STREQ(GetGame()->player->name, c.expected);
  }
}

TEST_F(NamesTest, ThePromptIsDrawnFromTheFirstFrame) {
  NewGame(0, 0, 2, 7);
  ClearQueue();
  Frame();
  gScreenQueue->AddChild(MakeScreen(SDestination::Names));
  StartTextRecord();
  Frame();  // the screen and its field start and draw
  bool drawn = false;
  for (const SDrawnText& text : TakeTextRecord()) drawn = drawn || text.text == "Company Name";
  EXPECT_TRUE(drawn);
}

TEST_F(NamesTest, AnEmptyNameIsNotAccepted) {
  SNamesScreen* screen = ShowNames();
  // A key that types nothing clears the prompt and leaves the field empty.
  Key(kScanLeftShift);
  EXPECT_STREQ(screen->Name(), "");
  ClickRect(Layout::kOk);
  Frame();
  EXPECT_EQ(HeadAs<SNamesScreen>(), screen);
  EXPECT_STREQ(GetGame()->player->name, "Before");

  // Typed and deleted again: still refused.
  Type("X");
  Key(kScanBackspace);
  EXPECT_STREQ(screen->Name(), "");
  ClickRect(Layout::kOk);
  Frame();
  EXPECT_EQ(HeadAs<SNamesScreen>(), screen);
  EXPECT_STREQ(GetGame()->player->name, "Before");
}

TEST_F(NamesTest, TheMastheadChoiceWrapsAndTheRivalsTakeTheOthers) {
  SNamesScreen* screen = ShowNames();
  ClickRect(Layout::kPrevious);
  EXPECT_EQ(screen->Identity(), 14);
  EXPECT_TRUE(FrameShows("Image 15 of 15"));
  ClickRect(Layout::kNext);
  EXPECT_EQ(screen->Identity(), 0);
  EXPECT_TRUE(FrameShows("Image 1 of 15"));
  for (int i = 0; i < 11; ++i) ClickRect(Layout::kNext);
  EXPECT_EQ(screen->Identity(), 11);

  ClickRect(Layout::kOk);
  const SGame* game = GetGame();
  EXPECT_EQ(game->player->identity, 11);
  std::set<int> identities{11};
  for (const SCompetitor* rival : game->competitors) {
    ASSERT_NE(rival, nullptr);
    ASSERT_TRUE(rival->identity >= 0 && rival->identity < kIdentityCount);
    identities.insert(rival->identity);
    EXPECT_STREQ(rival->name, gNewspaperNames[rival->identity]);
  }
  EXPECT_EQ(identities.size(), 5u) << "two papers share a masthead";
}

TEST_F(NamesTest, BackReturnsToAFreshGameSelection) {
  ShowNames();
  ClickRect(Layout::kBack);
  Frame();
  SGameSelectScreen* select = HeadAs<SGameSelectScreen>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->CurrentTab(), SGameSelectScreen::kTabEnterprise);
  // OK there builds a new names screen with the prompt and the first masthead again.
  ClickRect(SGameSelectScreen::Layout::kOk);
  Frame();
  SNamesScreen* names = HeadAs<SNamesScreen>();
  ASSERT_NE(names, nullptr);
  EXPECT_STREQ(names->Name(), "Company Name");
  EXPECT_EQ(names->Identity(), 0);
}

}  // namespace
