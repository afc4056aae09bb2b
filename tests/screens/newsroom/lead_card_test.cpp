// The lead card: which pictures and words a lead's state, staff and difficulty give, and its figures.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/sprite.h"
#include "model/lead.h"
#include "screens/newsroom/lead_card.h"

namespace {

// Pictures and words come from separate lookups that needn't cover the same values, so each row
// checks both. A null means that nothing is to be shown for that value.
TEST(LeadCard, PicturesAndWordsByStateStaffAndDifficulty) {
  struct StateCase {
    int state;
    const char* icon;
    const char* text;
  };
  // States 2, 6 and -1 have neither icon nor text. The gap at 2 lies between valid states, so a
  // plain range check would not be enough.
  const StateCase states[] = {{0, "examined lead icon", " Researched "},
                              {1, "new lead icon", " New "},
                              {2, nullptr, nullptr},
                              {3, "limited time lead icon", " Last Turn "},
                              {4, "examined-dying lead icon", " Researched / Last Turn "},
                              {5, "dead lead icon", " Expired "},
                              {6, nullptr, nullptr},
                              {-1, nullptr, nullptr}};
  for (const StateCase& c : states) {
    SCOPED_TRACE(c.state);
    EXPECT_STREQ(LeadStatusIcon(c.state), c.icon);
    EXPECT_STREQ(LeadStatusText(c.state), c.text);
  }
  struct DifficultyCase {
    int difficulty;
    const char* picture;
    const char* word;
  };
  // The picture covers a wider range than the word: 0 is green and 19 is black, yet neither has a
  // word. From 20 on, and below 0, there is no picture either.
  const DifficultyCase difficulties[] = {{-1, nullptr, nullptr},           {0, "lead diff green", nullptr},
                                         {2, "lead diff green", " Very Easy "}, {3, "lead diff blue", " Easy "},
                                         {6, "lead diff purple", " Average "}, {8, "lead diff red", " Hard "},
                                         {10, "lead diff black", " Very Hard "}, {19, "lead diff black", nullptr},
                                         {20, nullptr, nullptr}};
  for (const DifficultyCase& c : difficulties) {
    SCOPED_TRACE(c.difficulty);
    EXPECT_STREQ(LeadDifficultyPicture(c.difficulty), c.picture);
    EXPECT_STREQ(LeadDifficultyWord(c.difficulty), c.word);
  }
  // Another list's range: green from 1, black up to 10.
  EXPECT_EQ(LeadDifficultyPicture(0, 1, 10), nullptr);
  EXPECT_EQ(LeadDifficultyPicture(11, 1, 10), nullptr);

  SLead lead;
  EXPECT_EQ(LeadStaffIcon(lead), nullptr);
  // The flags are set one after the other to pass through the three combinations: photographer
  // alone, both, then reporter alone. Having both gives a picture of its own.
  lead.photographerAssigned = 1;
  EXPECT_STREQ(LeadStaffIcon(lead), "photographer assigned");
  lead.reporterAssigned = 1;
  EXPECT_STREQ(LeadStaffIcon(lead), "photo and reporter");
  lead.photographerAssigned = 0;
  EXPECT_STREQ(LeadStaffIcon(lead), "reporter assigned");
}

TEST(LeadCard, FiguresAddTheSelectedPhotoAndClamp) {
  SLead lead;
  lead.ratingA = 10;
  // A negative rating must show as 0 on the card.
  lead.ratingB = -3;
  lead.ratingC = 4;
  lead.truth = 80;
  for (int i = 0; i < 4; ++i) lead.photos.push_back(std::make_shared<SPhoto>());
  // Once this photo is selected, its values are added to the lead's and then capped: 10 + 9 shows
  // as 10 and truth 80 + 50 as 100, while 4 + 3 stays under the limit and shows as 7.
  lead.photos[1]->ratingA = 9;
  lead.photos[1]->ratingC = 3;
  lead.photos[1]->truth = 50;
  lead.selectedPhoto = 7;  // past the list: the lead's own values
  SLeadFigures f = LeadCardFigures(lead);
  EXPECT_EQ(f.photos, 4);
  EXPECT_EQ(f.a, 10);
  EXPECT_EQ(f.b, 0);
  EXPECT_EQ(f.c, 4);
  EXPECT_EQ(f.truth, 80);
  lead.selectedPhoto = 1;
  f = LeadCardFigures(lead);
  EXPECT_EQ(f.a, 10);
  EXPECT_EQ(f.c, 7);
  EXPECT_EQ(f.truth, 100);
  EXPECT_TRUE(ShowsMaxPhotosIcon(lead));
  // Four photos is the maximum that brings up the icon, so three must hide it. Removing the last
  // one leaves photo 1 in place for the checks below.
  lead.photos.pop_back();
  EXPECT_FALSE(ShowsMaxPhotosIcon(lead));

  char text[64];
  // These are the photo's own figures, without the lead's: truth reads 50 here, not the capped
  // 100.
  FormatPhotoFigures(*lead.photos[1], text, sizeof text);
  EXPECT_STREQ(text, " A: 9 B: 0 C: 3 D: 0 T: 50% ");
  // A small buffer is cut and terminated.
  FormatPhotoFigures(*lead.photos[1], text, 6);
  EXPECT_STREQ(text, " A: 9");
}

TEST(LeadCard, PhotoLayersArePlacedWithTheMirroredPersonShifted) {
  // Placing needs sprites only where layers exist; an empty object layer is skipped.
  SPhoto photo;
  SSprite small[3];
  SSprite large[3];
  for (int i = 0; i < 3; ++i) {
    photo.smallSprites[i] = &small[i];
    photo.largeSprites[i] = &large[i];
  }
  // Only layer 2 is moved sideways, by 28 for the small sprite (632 + 28 = 660) and by 82 for the
  // large one (632 + 82 = 714). The height is the same for all layers.
  photo.PlaceSprites(632, 377);
  EXPECT_EQ(small[0].x, 632);
  EXPECT_EQ(small[1].x, 632);
  EXPECT_EQ(small[2].x, 660);
  EXPECT_EQ(large[2].x, 714);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(small[i].y, 377);
    EXPECT_EQ(large[i].y, 377);
    // Locals are destroyed in reverse order, so the photo outlives both sprite arrays and would be
    // left with pointers to sprites that are gone.
    photo.smallSprites[i] = nullptr;  // the sprites are the test's, not the photo's
    photo.largeSprites[i] = nullptr;
  }
}

}  // namespace
