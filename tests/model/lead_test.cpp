// Lead generation, photo composition and selection, and the player-story choice.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/company.h"
#include "model/lead.h"
#include "model/player_stories.h"
#include "model/tutorial.h"
#include "model_fixture.h"

namespace {

// Checks how leads are generated, how photos are composed from a story's picture words or the
// picture tables, and how the best photo is chosen and judged. Generate takes the player's index,
// so the tests set bonuses on the player's company first and then read the lead. Results that
// depend on chance are checked over many leads, or against a peeked random number. The user
// content and the tutorial lesson are shared state that the fixture does not reset, so the tests
// that change them put them back.
class Leads : public GameTest {};

TEST_F(Leads, GenerationStartsFromTheDifficulty) {
  // Without a bonus, truth rests on the starting difficulty alone, which the exact formula below
  // needs.
  game->player->truthBonus = 0;
  for (int k = 0; k < 200; ++k) {
    SLead lead;
    lead.Generate(kPlayerIndex);
    ASSERT_GE(lead.startDifficulty, 1);
    ASSERT_LE(lead.startDifficulty, 10);
    ASSERT_EQ(lead.truth, 5 * (11 - lead.startDifficulty));  // 5 at difficulty 10, 50 at 1
    ASSERT_EQ(lead.prevTruth, lead.truth);
    ASSERT_EQ(lead.difficulty, lead.startDifficulty);
    ASSERT_EQ(lead.state, kLeadNew);
    ASSERT_EQ(lead.weeksLeft, 4);
    ASSERT_EQ(lead.untouched, 1);
    ASSERT_EQ(lead.selectedPhoto, 0);
    ASSERT_EQ(lead.photos.size(), 1u);
    ASSERT_EQ(lead.photos[0]->startPhoto, 1);
    ASSERT_EQ(lead.ratingA + lead.ratingB + lead.ratingC + lead.ratingD, 0);
  }
}

TEST_F(Leads, DifficultyBonusStopsAtZero) {
  game->player->difficultyBonus = 50;
  game->player->leadBonusA = 3;
  // The bonuses reach only some leads, so these flags make sure that the 200 tries included leads
  // that got them. A starting difficulty is at least 1, so a 0 can only come from the bonus.
  bool sawZero = false, sawBonus = false;
  for (int k = 0; k < 200; ++k) {
    SLead lead;
    lead.Generate(kPlayerIndex);
    ASSERT_TRUE(lead.difficulty == 0 || lead.difficulty == lead.startDifficulty);
    sawZero = sawZero || lead.difficulty == 0;
    ASSERT_TRUE(lead.ratingA == 0 || lead.ratingA == 3);
    sawBonus = sawBonus || lead.ratingA == 3;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawBonus);
}

TEST_F(Leads, PlayerStoryChanceByStoreSize) {
  // The chance changes between 15 and 16 stories, so both sides of the limit are tried.
  for (int stories : {15, 16}) {
    std::vector<uint8_t> file(kStoryRecordSize * stories, 0);
    // Copies 8 letters without a terminator; the zero-filled record supplies it.
    for (int i = 0; i < stories; ++i) std::memcpy(&file[kStoryRecordSize * i], "Headline", 8);
    GetUserContent().LoadFromBytes(file.data(), file.size());
    ASSERT_EQ(GetUserContent().count, stories);
    int used = 0;
    for (int k = 0; k < 300; ++k) {
      // Must be peeked before the lead is made, since the story roll is the first draw taken.
      const bool expectStory = PeekRandomNumber(stories <= 15 ? 21 : 9) == 2;
      SLead lead;
      lead.Generate(kPlayerIndex);
      ASSERT_EQ(lead.userStoryIndex >= 0, expectStory);
      if (lead.userStoryIndex >= 0) {
        ++used;
        EXPECT_LT(lead.userStoryIndex, stories);
        EXPECT_STREQ(lead.GetHeadline(), "Headline");
      }
    }
    EXPECT_GT(used, 0);
  }
  gGameMode = 3;  // never in the tutorials
  for (int k = 0; k < 100; ++k) {
    SLead lead;
    lead.Generate(kPlayerIndex);
    EXPECT_EQ(lead.userStoryIndex, -1);
  }
  gGameMode = 0;
  // Empties the shared store, so that later tests do not meet these stories.
  GetUserContent().LoadFromBytes(nullptr, 0);
  EXPECT_EQ(GetUserContent().enabled, 0);
}

bool InTable(const char* name, const char* const* table, int count) {
  for (int i = 0; i < count; ++i)
    if (std::strcmp(name, table[i]) == 0) return true;
  return false;
}

TEST_F(Leads, PhotoWithoutPictureWordsUsesTheTables) {
  // One story text serves the whole loop, because it remembers that the truth bonus was given.
  SStoryText text;
  int bonuses = 0;
  for (int k = 0; k < 100; ++k) {
    SPhoto photo;
    photo.Compose(text);
    bonuses += photo.truth == 15;
    EXPECT_TRUE(InTable(photo.layerName[0], gPlacePictures, kPlacePictureCount)) << photo.layerName[0];
    EXPECT_EQ(photo.layerLength[0], static_cast<int32_t>(std::strlen(photo.layerName[0])));
    EXPECT_TRUE(photo.layerLength[1] == 0 || InTable(photo.layerName[1], gPersonPictures, kPersonPictureCount));
    EXPECT_EQ(photo.layerLength[2], 0);
    EXPECT_EQ(photo.layerLength[3], 0);
  }
  EXPECT_LE(bonuses, 1);  // the truth bonus comes once per story
  EXPECT_EQ(text.photoBonusUsed, bonuses);
}

TEST_F(Leads, PhotoLayersFromPictureWords) {
  SStoryText text;
  auto add = [&text](const char* picture, int key) {
    SWordBlank w;
    std::strcpy(w.pictureName, picture);
    // This length counts the terminator, while a photo's layerLength does not.
    w.pictureLength = static_cast<int32_t>(std::strlen(picture) + 1);
    w.layerKey = key;
    w.isPictureWord = 1;
    text.pictureWords.Append(w);
  };
  // Layers 0 and 1 take the first words of keys 0 and 1, layer 2 the second word of key 1, and
  // layer 3 the word of key 2. The second word of key 0, paris, gets no layer.
  add("cave", 0);
  add("elvis", 1);
  add("paris", 0);
  add("robot", 1);
  add("ufo2", 2);
  text.photoBonusUsed = 1;
  // Without a word file a re-drawn layer falls back to the tables; the untouched layers keep their words.
  for (int k = 0; k < 50; ++k) {
    SPhoto photo;
    photo.Compose(text);
    EXPECT_STREQ(photo.layerName[2], "robot");
    EXPECT_STREQ(photo.layerName[3], "ufo2");
    const bool place = std::strcmp(photo.layerName[0], "cave") == 0;
    const bool person = std::strcmp(photo.layerName[1], "elvis") == 0;
    EXPECT_TRUE(place || person) << photo.layerName[0] << " " << photo.layerName[1];  // one layer is re-drawn
  }
}

TEST_F(Leads, PhotoSelectionAndPerfectStory) {
  SLead lead;
  lead.selectedPhoto = -1;
  lead.SelectBestPhoto();  // no photo: a zero photo is made first
  ASSERT_EQ(lead.photos.size(), 1u);
  EXPECT_EQ(lead.selectedPhoto, 0);
  EXPECT_EQ(lead.photos[0]->truth, 0);

  auto photo = [&lead](int rating, int truth) {
    auto p = std::make_shared<SPhoto>();
    p->ratingA = p->ratingB = p->ratingC = p->ratingD = rating;
    p->truth = truth;
    lead.photos.push_back(p);
  };
  photo(5, 30);  // score 50
  photo(5, 30);  // equal: the earlier stays
  // Ratings are capped at 10 each, so this also scores 50 and ties. Uncapped it would reach 90 and
  // win.
  photo(20, 10);  // 40 + 10 after capping
  lead.SelectBestPhoto();
  EXPECT_EQ(lead.selectedPhoto, 1);

  // The selected photo counts in: 5 + 5 makes 10 per rating, and 70 + 30 makes 100 truth. Truth
  // 60, or one rating of 4, falls short.
  lead.ratingA = lead.ratingB = lead.ratingC = lead.ratingD = 5;
  lead.truth = 60;
  EXPECT_FALSE(lead.IsPerfectStory());
  lead.truth = 70;
  EXPECT_TRUE(lead.IsPerfectStory());
  lead.ratingD = 4;
  EXPECT_FALSE(lead.IsPerfectStory());
}

TEST_F(Leads, TutorialLessonTwoLeadsStartWithoutPhotos) {
  gGameMode = 3;
  const int lesson = gTutorialLesson;
  gTutorialLesson = 2;
  SLead lead;
  lead.Generate(kPlayerIndex);
  EXPECT_TRUE(lead.photos.empty());
  // The index stays 0 with no photo behind it, so callers must check the pointer for null.
  EXPECT_EQ(lead.selectedPhoto, 0);
  EXPECT_EQ(lead.SelectedPhoto(), nullptr);
  gTutorialLesson = lesson;
  gGameMode = 0;
}

}  // namespace
