// The editor writes a user-content file through its wizard; the game's reader reads it back field for field.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/core/story_wizard.h"
#include "editor/core/windows1252.h"
#include "model/player_stories.h"
#include "tests/editor/fake_wizard_view.h"
#include "tests/editor/temp_folder.h"
#include "tests/editor/test_bmp.h"

namespace {

// What is typed for one story, as Windows-1252 bytes. The same strings are later compared with
// what the game reads.
struct Written {
  std::string headline, body;
  std::string photo;  // empty: left to the game
};

}  // namespace

TEST(CrossProgram, GameReadsWhatTheEditorWrites) {
  TempFolder dir;
  dir.Write("photo.bmp", TwoColourBmp(400, 90, 0xFF0000, 0x0000FF));
  dir.Write("white.bmp", TwoColourBmp(10, 10, 0xFFFFFF, 0xFFFFFF));
  // The cases cover typographic characters outside ASCII, both texts at full length (255 and
  // 1023), line breaks with a body that ends in CR LF exactly at the limit (1021 + 2 = 1023), and
  // an all-white photo, which the game must not count as the story's own.
  const std::vector<Written> stories = {
      {inkforge::Utf8ToWindows1252("Mayor’s dog – missing"), inkforge::Utf8ToWindows1252("It’s true.\r\nAll of it – really."),
       dir.File("photo.bmp")},
      {std::string(255, 'H'), std::string(1023, 'B'), ""},
      {"Two\r\nlines", std::string(1021, 'x') + "\r\n", dir.File("photo.bmp")},
      {"White photo", "The game supplies one.", dir.File("white.bmp")},
  };

  FakeWizardView view;
  inkforge::TStoryWizard wizard(view);
  // The view needs this pointer before FormCreate, because setting a text calls back into the
  // wizard.
  view.wizard = &wizard;
  wizard.FormCreate(dir.Path(), inkforge::TAppPathsLookup{{}, dir.Path() + "/", ""});
  // Each round walks the wizard from the start step through text and photo to the review, where OK
  // stores the story and returns to the start.
  for (const Written& s : stories) {
    wizard.SetStartChoice(inkforge::TStartChoice::CreateNew);
    wizard.btnNextClick();
    view.TypeHeadline(s.headline);
    view.TypeStory(s.body);
    wizard.btnNextClick();
    if (s.photo.empty()) {
      wizard.SetPhotoChoice(inkforge::TPhotoChoice::ExistingPhoto);
    } else {
      // The answer must be queued before the click, since an empty queue acts as a cancelled
      // dialog.
      view.photoAnswers.push_back(s.photo);
      wizard.btnLoadPhotoClick();
    }
    wizard.btnNextClick();
    wizard.btnOKClick();
  }
  ASSERT_TRUE(view.errors.empty());
  // Without a queued answer the fake view says no to a question asked while saving.
  view.yesNoAnswers.push_back(true);
  ASSERT_TRUE(wizard.SaveAllStories());

  SUserContent store;
  store.LoadFile(wizard.UserContentFile());
  // This stops the test on a wrong count, as the loop below indexes four stories.
  ASSERT_EQ(store.count, 4);
  EXPECT_EQ(store.enabled, 1);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const inkforge::TStoryRecord& record = wizard.StoryList()[static_cast<size_t>(i)].story->Record();
    EXPECT_EQ(std::string(store.Headline(i)), stories[static_cast<size_t>(i)].headline);
    EXPECT_EQ(std::string(store.Body(i)), stories[static_cast<size_t>(i)].body);
    bool own = i == 0 || i == 2;
    EXPECT_EQ(store.HasOwnPhoto(i), own);
    const SPlayerStory* read = store.Story(i);
    ASSERT_NE(read, nullptr);
    if (!own) continue;
    // The small photo is 56 × 45 = 2520 pixels and the large one 165 × 132 = 21780.
    ASSERT_EQ(read->smallPixels.size(), 2520u);
    ASSERT_EQ(read->largePixels.size(), 21780u);
    EXPECT_TRUE(std::equal(read->smallPixels.begin(), read->smallPixels.end(), record.SmallPhoto));
    EXPECT_TRUE(std::equal(read->largePixels.begin(), read->largePixels.end(), record.LargePhoto));
    // Red on the left, blue on the right, at both sizes.
    EXPECT_EQ(read->largePixels[0], 0xF800);
    // Index 164 ends the first row of the large photo, and 44 * 56 starts the last row of the
    // small one. The values are 5-6-5 colours: 0xF800 is full red, 0x001F full blue.
    EXPECT_EQ(read->largePixels[164], 0x001F);
    EXPECT_EQ(read->smallPixels[44 * 56], 0xF800);
    EXPECT_EQ(read->smallPixels[44 * 56 + 55], 0x001F);
  }
}
