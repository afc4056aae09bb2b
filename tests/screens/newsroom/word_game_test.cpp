// The story word game on the lead details screen: typing, Tab and Enter, the word list, random words and
// the roll of all, the category names, and the twelve-row limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "engine/input.h"
#include "engine/options.h"
#include "model/company.h"
#include "model/lead.h"
#include "model/story_text.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/texts.h"
#include "screens/newsroom/tutorial_box.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SLeadDetailsBase::Layout;

class WordGameTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    NewGame();
    player = GetGame()->player;
    player->DeleteLeads();
    lead = new SLead();
    lead->Generate(kPlayerIndex);
    lead->userStoryIndex = -1;
    player->leads.push_back(lead);
    ASSERT_GE(lead->storyText.chosenWords.count, 3);
  }
  SLeadDetailsBase* ShowGame() {
    screen = new SLeadDetailsScreen(lead);
    Show(screen);
    return screen;
  }
  std::string Word(int i) const { return lead->storyText.chosenWords[i].word; }
  void SetWord(int i, const char* word) {
    SWordBlank& blank = lead->storyText.chosenWords[i];
    std::memset(blank.word, 0, sizeof blank.word);
    std::memcpy(blank.word, word, std::strlen(word));
  }

  SCompany* player = nullptr;
  SLead* lead = nullptr;
  SLeadDetailsBase* screen = nullptr;
};

TEST_F(WordGameTest, TypingEnterTabAndClicksMoveBetweenModes) {
  ShowGame();
  const int rows = screen->WordRows();
  SetWord(0, "kept");
  SetWord(1, "before");
  // A click empties the row while typing; Enter or Tab with nothing typed keeps the word it had.
  ClickRect(Layout::Word(0));
  EXPECT_TRUE(screen->TypingWord());
  EXPECT_EQ(Word(0), "");
  Key(kScanEnter);
  EXPECT_FALSE(screen->TypingWord());
  EXPECT_EQ(Word(0), "kept");
  ClickRect(Layout::Word(0));
  Key(kScanTab);
  EXPECT_EQ(Word(0), "kept");
  Key(kScanEnter);
  EXPECT_EQ(Word(1), "before");
  // Tab commits and moves on, clearing the next row.
  ClickRect(Layout::Word(0));
  Type("walrus");
  Key(kScanTab);
  EXPECT_EQ(Word(0), "walrus");
  EXPECT_TRUE(screen->TypingWord());
  EXPECT_EQ(screen->ActiveBlank(), 1);
  EXPECT_EQ(Word(1), "");
  // A typed word holds at most 23 characters.
  Type("abcdefghijklmnopqrstuvwxyz");
  // A press anywhere commits, and the release acts where it lands: here on row 2's word.
  ClickRect(Layout::Word(2));
  EXPECT_EQ(Word(1), "abcdefghijklmnopqrstuvw");
  EXPECT_TRUE(screen->TypingWord());
  EXPECT_EQ(screen->ActiveBlank(), 2);
  // Tab on the last row ends typing.
  ClickRect(Layout::Word(rows - 1));
  Type("end");
  Key(kScanTab);
  EXPECT_FALSE(screen->TypingWord());
  EXPECT_EQ(Word(rows - 1), "end");
  // Single words never rebuild the story; the view toggle does.
  EXPECT_EQ(std::string(lead->storyText.Body()).find("walrus"), std::string::npos);
  ClickRect(Layout::kViewToggle);
  EXPECT_NE((std::string(lead->storyText.Headline()) + lead->storyText.Body()).find("walrus"), std::string::npos);
}

TEST_F(WordGameTest, TheWordListOffersCandidatesAndKeepsTheWordWithoutTyping) {
  ShowGame();
  SetWord(0, "keepme");
  ClickRect(Layout::WordList(0));
  ASSERT_TRUE(screen->WordListOpen());
  std::set<std::string> distinct;
  for (int j = 0; j < SLeadDetailsBase::kCandidates; ++j) distinct.insert(screen->CandidateWord(j));
  EXPECT_GT(distinct.size(), 1u);
  // While the list is open the other rows do nothing.
  const int other = std::min(5, screen->WordRows() - 1);
  const std::string otherWord = Word(other);
  ClickRect(Layout::RandomWord(other));
  EXPECT_EQ(Word(other), otherWord);
  EXPECT_TRUE(screen->WordListOpen());
  Key(kScanEnter);
  EXPECT_FALSE(screen->WordListOpen());
  EXPECT_EQ(Word(0), "keepme");
  // A candidate is stored with its length.
  ClickRect(Layout::WordList(0));
  const std::string third = screen->CandidateWord(3);
  ClickRect(Layout::Candidate(0, 3));
  EXPECT_FALSE(screen->WordListOpen());
  EXPECT_EQ(Word(0), third);
  EXPECT_EQ(lead->storyText.chosenWords[0].wordLength, static_cast<int>(third.size()));
  // Typed text with the list open replaces the word on the toggle.
  ClickRect(Layout::WordList(1));
  Type("otter");
  ClickRect(Layout::ListToggle(1));
  EXPECT_EQ(Word(1), "otter");
}

TEST_F(WordGameTest, EnterAndTabUnderABoxOverTheScreenAreNotTheWordGames) {
  struct Case {
    const char* what;
    bool list;
  };
  for (const Case c : {Case{"typing", false}, Case{"word list", true}}) {
    SCOPED_TRACE(c.what);
    ShowGame();
    SetWord(0, "before");
    ClickRect(c.list ? Layout::WordList(0) : Layout::Word(0));
    Type("ab");
    // A tutorial box opens over the screen and holds the capture.
    screen->Queue(SDestination::TutorialBox, screen->screenId);
    Frame();
    ASSERT_EQ(gModalCapture, 1);
    Key(kScanEnter);
    Key(kScanKeypadEnter);
    Key(kScanTab);
    EXPECT_EQ(c.list ? screen->WordListOpen() : screen->TypingWord(), true);
    EXPECT_EQ(screen->ActiveBlank(), 0);
    EXPECT_NE(Word(0), "ab");
    ClickRect(STutorialBox::Layout::kCloseRect);
    Frame();
    ASSERT_EQ(gModalCapture, 0);
    Type("c");
    Key(kScanEnter);
    EXPECT_FALSE(screen->TypingWord());
    EXPECT_FALSE(screen->WordListOpen());
    EXPECT_EQ(Word(0), "abc");
  }
}

TEST_F(WordGameTest, RandomWordsAndTheRollOfAll) {
  ShowGame();
  SetWord(0, "zzzz");
  ClickRect(Layout::RandomWord(0));
  EXPECT_NE(Word(0), "zzzz");
  EXPECT_FALSE(Word(0).empty());
  const std::string headline = lead->storyText.Headline();
  const std::string body = lead->storyText.Body();
  bool changed = false;
  for (int i = 0; i < 5 && !changed; ++i) {
    ClickRect(Layout::kRandomRoll);
    changed = headline != lead->storyText.Headline() || body != lead->storyText.Body();
  }
  EXPECT_TRUE(changed);
}

TEST_F(WordGameTest, CategoriesAreNamedAndOutOfRangeNumbersShowNothing) {
  SWordBlank& blank = lead->storyText.chosenWords[0];
  blank.categoryKey = (blank.categoryKey & 0x00FFFFFFu) | (48u << 24);
  SWordBlank& damaged = lead->storyText.chosenWords[1];
  damaged.categoryKey = (damaged.categoryKey & 0x00FFFFFFu) | (200u << 24);
  ShowGame();
  bool named = false;
  for (const SDrawnText& text : DrawnTexts()) {
    if (text.rect.left != Layout::Category(0).left) continue;
    if (text.rect.top == Layout::Category(0).top) named = text.text == "Verb (Present)";
    if (text.rect.top == Layout::Category(1).top) {
      EXPECT_EQ(text.text, "");
    }
  }
  EXPECT_TRUE(named);
}

TEST_F(WordGameTest, MoreThanTwelveBlanksShowTwelveRowsAndTabStopsAtTheLast) {
  SWordList& words = lead->storyText.chosenWords;
  const SWordBlank model = words[0];
  while (words.count < 15) words.Append(model);
  ShowGame();
  EXPECT_EQ(screen->WordRows(), SLeadDetailsBase::kWordRows);
  ClickRect(Layout::Word(11));
  Type("last");
  Key(kScanTab);
  EXPECT_FALSE(screen->TypingWord());
  EXPECT_EQ(Word(11), "last");
  // The roll may leave fewer records than the screen was built with: the rows follow the list.
  words.count = 2;
  Frames(2);
  EXPECT_EQ(screen->WordRows(), 2);
  ClickRect(Layout::Word(5));
  EXPECT_FALSE(screen->TypingWord());
}

}  // namespace
