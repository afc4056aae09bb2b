// The award dialog: the trophy picture of the award's new level, OK as the only way on, and a picture
// format read from a save file that is never used as a format.
#include <gtest/gtest.h>

#include "model/award.h"
#include "model/company.h"
#include "screens/management/award_dialog.h"
#include "tests/support/screen_fixture.h"

namespace {

class AwardDialogTest : public ScreenTest {};

TEST_F(AwardDialogTest, ShowsTheTrophyOfTheNewLevelUntilOk) {
  struct Case {
    uint32_t level;
    // Levels 1 to 3 select the metal at the end of the name. A level outside that range, 0 or 7
    // here, gives an empty name rather than a wrong trophy.
    const char* picture;
  } const cases[] = {{1, "brindo bronze"}, {2, "brindo silver"}, {3, "brindo gold"}, {0, ""}, {7, ""}};
  for (const Case& c : cases) {
    SGame* game = NewGame();
    SAward* award = game->player->awards[7];
    award->level = c.level;
    auto* dialog = new SAwardDialog(award);
    EXPECT_EQ(dialog->pictureName, c.picture) << c.level;
    // A second dialog waits behind the first. Its arrival at the head of the queue proves that the
    // first one ended, and that the click on the close box before it did not do so.
    auto* next = new SAwardDialog(award);
    Show(dialog);
    dialog->AppendSibling(next);
    ClickRect(SScreen::kCloseRect);
    Frame();
    EXPECT_EQ(Head(), dialog) << "only OK ends the dialog";
    ClickRect(SAwardDialog::kOkRect);
    Frame();
    EXPECT_EQ(Head(), next) << "the next queued screen follows";
    EXPECT_EQ(award->level, c.level) << "the dialog changes nothing";
  }
}

TEST_F(AwardDialogTest, AHostilePictureFormatIsFilledByHand) {
  SGame* game = NewGame();
  SAward* award = game->player->awards[0];
  award->level = 2;
  // In a printf call each %n would write through an argument nobody passed, and 2000 characters
  // would overrun a short fixed buffer. The format is expected to be handled as plain text, with
  // the level's word put in.
  award->pictureFormat = std::string(2000, 'x') + " %n%n%s %s";
  auto* dialog = new SAwardDialog(award);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(dialog->pictureName.rfind(std::string(2000, 'x'), 0), 0u);
  EXPECT_NE(dialog->pictureName.find("silver"), std::string::npos);
  Show(dialog);
  Frames(2);
  ClickRect(SAwardDialog::kOkRect);
  Frame();
  EXPECT_NE(Head(), dialog);
}

TEST_F(AwardDialogTest, TheTableBuildsTheDialogOfAnAwardByItsIndex) {
  SGame* game = NewGame();
  game->player->awards[3]->level = 3;
  SScreen* screen = MakeScreen(SDestination::AwardDialog, 3);
  ASSERT_NE(screen, nullptr);
  auto* dialog = dynamic_cast<SAwardDialog*>(screen);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->award, game->player->awards[3]);
  EXPECT_EQ(dialog->pictureName, "quarbit nomp's widgely gold");
  // This screen was never shown, so the test has to destroy it itself.
  screen->Destroy(true);
  // An index past the awards still builds a dialog, but one whose award is null, so the dialog has
  // to cope with having none.
  screen = MakeScreen(SDestination::AwardDialog, 99);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(dynamic_cast<SAwardDialog*>(screen)->award, nullptr);
  screen->Destroy(true);
}

}  // namespace
