// Every screen of the destination table, started in a seeded game, swept with the mouse and ended: no
// picture missing, every bitmap reference given back, no text drawn outside the screen and no tooltip past
// the right edge.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "tests/support/screen_fixture.h"

namespace {

class ScreenSweep : public ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScreenSweep, StartsSweepsAndEndsCleanly) {
  const SDestination destination = static_cast<SDestination>(GetParam());
  // Every destination a screen can go to has a screen: a missing row would leave the player where he is.
  ASSERT_TRUE(HasScreenMaker(destination)) << "no screen registered for " << DestinationName(destination);
  NewGame(0, 0, 2, 7);
  PlayWeeks(2);
  ClearQueue();
  Frame();
  TakeMissingBitmapNames();
  const long references = BitmapReferences();

  Show(destination);
  std::vector<SDrawnText> texts;
  StartTextRecord();
  for (int y = 5; y < 600; y += 30) {
    for (int x = 5; x < 800; x += 30) {
      MoveMouse(x, y);
      Frame();
    }
    // Rest long enough on one spot of each row for a tooltip to show.
    Frames(90);
    for (SDrawnText& drawn : TakeTextRecord()) texts.push_back(std::move(drawn));
    StartTextRecord();
  }
  for (SDrawnText& drawn : TakeTextRecord()) texts.push_back(std::move(drawn));
  ClearQueue();
  Frames(2);

  for (const std::string& name : TakeMissingBitmapNames()) ADD_FAILURE() << "missing picture \"" << name << "\"";
  EXPECT_EQ(BitmapReferences(), references) << "bitmap references not given back";
  for (const SDrawnText& drawn : texts) {
    EXPECT_TRUE(drawn.rect.left >= 0 && drawn.rect.top >= 0 && drawn.rect.right <= 800 && drawn.rect.bottom <= 600)
        << "\"" << drawn.text << "\" at " << drawn.rect.left << "," << drawn.rect.top << "," << drawn.rect.right
        << "," << drawn.rect.bottom;
    if (drawn.background == 5)
      EXPECT_LE(drawn.rect.right, SScreen::kTooltipRightLimit) << "tooltip \"" << drawn.text << "\"";
  }
}

std::string NameOf(const ::testing::TestParamInfo<int>& info) {
  std::string name = DestinationName(static_cast<SDestination>(info.param));
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDestination, ScreenSweep, ::testing::Range(0, kDestinationCount), NameOf);

}  // namespace
