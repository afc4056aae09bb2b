// The wizard's steps, button states, counters and list operations, without widgets.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "editor/core/story_file.h"
#include "editor/core/story_wizard.h"
#include "editor/core/wizard_texts.h"
#include "tests/editor/fake_wizard_view.h"
#include "tests/editor/temp_folder.h"
#include "tests/editor/test_bmp.h"
#include "tests/support/hostile_files.h"

using namespace inkforge;

namespace {

// Drives the story wizard through a fake view and checks its state, its messages and the files it
// leaves behind. A test prepares files in a temporary folder, calls Start, queues the answers the
// view will give to dialogs and questions, and then clicks and types as a user would. Answers have
// to be queued before the click that asks for them. The wizard and the view point at each other,
// and typed text goes in through the view. Some tests build a second view and editor of their own
// when they need a separate folder.
class WizardTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last: the folder outlives the wizard that works in it.
  TempFolder dir;
  FakeWizardView view;
  // Must come after view, because members are built in declaration order and this one takes a
  // reference to it.
  TStoryWizard wizard{view};

  // The view is built before the wizard exists, so its pointer back can only be set here.
  WizardTest() { view.wizard = &wizard; }

  // Start passes the same folder to FormCreate, which looks for the player's stories under this
  // name.
  std::string UserFile() const { return dir.File("userdata.rv"); }

  // Stories "Story 0".."Story n-1"; odd ones with an own photo of one colour.
  void WriteStories(const std::string& path, int n) {
    std::vector<std::unique_ptr<TStory>> stories;
    // These pointers stay good while the other vector grows, because growing moves the owners and
    // not the records they own.
    std::vector<const TStory*> refs;
    for (int i = 0; i < n; ++i) {
      auto s = TStory::Create();
      StringToCharArray("Story " + std::to_string(i), s->Record().Headline, kHeadlineLimit);
      StringToCharArray("Body " + std::to_string(i), s->Record().Story, kStoryLimit);
      // Story 1 gets 0x1001 and story 3 gets 0x1003, so a photo can be traced to its story. Even
      // ones get 0xFFFF, plain white, which counts as having no own photo.
      uint16_t colour = (i % 2) ? static_cast<uint16_t>(0x1000 + i) : 0xFFFF;
      std::fill_n(s->Record().SmallPhoto, 2520, colour);
      std::fill_n(s->Record().LargePhoto, 21780, colour);
      refs.push_back(s.get());
      stories.push_back(std::move(s));
    }
    // An empty string means success. A failed ASSERT leaves only this helper, so the calling test
    // would still go on.
    ASSERT_EQ(WriteStoryFile(path, refs), "");
  }

  // With 0 stories nothing is written, so a file the test has put in place beforehand is what the
  // wizard reads. A larger count writes the user file first, since FormCreate loads it.
  void Start(int stories, const std::string& path = "/usr/bin:/bin") {
    if (stories > 0) WriteStories(UserFile(), stories);
    TAppPathsLookup lookup;
    // The only settings file listed lies in the test's folder, where a test can write its own
    // look-ups before calling Start.
    lookup.settingsFiles = {dir.File("app-paths.conf")};
    lookup.editorFolder = dir.Path() + "/";
    lookup.pathVariable = path;
    wizard.FormCreate(dir.Path(), lookup);
  }

  // Reads the list anew on each call and returns copies, so a result taken before a delete does
  // not follow the list.
  std::vector<std::string> Headlines() const {
    std::vector<std::string> out;
    for (const TStoryItem& item : wizard.StoryList()) out.push_back(item.text);
    return out;
  }
};

}  // namespace

// With no file in the folder, starting creates an empty one and leaves creating a story as the
// choice; editing, exporting and deleting need at least one story.
TEST_F(WizardTest, FirstStartWithoutStories) {
  Start(0);
  EXPECT_TRUE(std::filesystem::exists(UserFile()));
  EXPECT_EQ(std::filesystem::file_size(UserFile()), 0u);
  EXPECT_EQ(wizard.StartChoice(), TStartChoice::CreateNew);
  EXPECT_FALSE(wizard.EditExistingEnabled());
  EXPECT_FALSE(wizard.ExportStoriesEnabled());
  EXPECT_FALSE(wizard.DeleteExistingEnabled());
  wizard.SetStartChoice(TStartChoice::ExportStories);  // disabled: not taken
  EXPECT_EQ(wizard.StartChoice(), TStartChoice::CreateNew);
  wizard.btnNextClick();
  EXPECT_EQ(wizard.WizardStep(), 1);
  EXPECT_EQ(wizard.HeadlineText(), "");
  // A new story starts with empty texts, and Next on step 1 needs both.
  EXPECT_FALSE(wizard.Buttons().nextEnabled);
  EXPECT_TRUE(view.errors.empty());
}

// Walks one wizard through a table of actions and compares step, title and buttons after each. The
// rows depend on each other: each starts where the one before it ended, so a row cannot be moved
// or removed alone.
TEST_F(WizardTest, StepsAndButtonStates) {
  Start(3);
  // The action is what to do, the rest is what must hold afterwards. The two enabled flags of Next
  // and Save count only in rows where that button is visible.
  struct Row {
    const char* action;
    int step;
    bool nextVisible, nextEnabled, okVisible, saveVisible, saveEnabled, back, close;
  };
  // With stories present the first Next opens an existing one, so step 1 has text and Next is
  // enabled. The last rows open step 1 for a new story, where it is not.
  const Row rows[] = {
      {"start", 0, true, true, false, false, false, false, true},
      {"next", 1, true, true, false, false, false, true, false},
      {"next", 2, true, true, false, false, false, true, false},
      {"next", 3, false, true, true, false, false, true, false},
      {"back", 2, true, true, false, false, false, true, false},
      {"back", 1, true, true, false, false, false, true, false},
      {"back", 0, true, true, false, false, false, false, true},
      {"export", 4, false, true, false, true, false, true, false},
      {"check", 4, false, true, false, true, true, true, false},
      {"uncheck", 4, false, true, false, true, false, true, false},
      {"back", 0, true, true, false, false, false, false, true},
      {"import", 5, false, true, true, false, false, true, false},
      {"back", 0, true, true, false, false, false, false, true},
      {"delete", 6, false, true, true, false, false, true, false},
      {"back", 0, true, true, false, false, false, false, true},
      {"create", 1, true, false, false, false, false, true, false},
      {"next", 1, true, false, false, false, false, true, false},  // disabled: nothing happens
  };
  for (const Row& r : rows) {
    // The word "start" matches none of the branches below, so the first row checks the state that
    // FormCreate left.
    std::string a = r.action;
    if (a == "next") wizard.btnNextClick();
    if (a == "back") wizard.btnBackClick();
    if (a == "check") wizard.SetExportChecked(1, true);
    if (a == "uncheck") wizard.SetExportChecked(1, false);
    // The choice is only acted on by Next, so both calls are needed to reach steps 4, 5 and 6. It
    // works from step 0, which is why a "back" row precedes each use after the first walk.
    auto choose = [&](TStartChoice c) {
      wizard.SetStartChoice(c);
      wizard.btnNextClick();
    };
    if (a == "export") choose(TStartChoice::ExportStories);
    if (a == "import") choose(TStartChoice::ImportStories);
    if (a == "delete") choose(TStartChoice::DeleteExisting);
    if (a == "create") choose(TStartChoice::CreateNew);
    SCOPED_TRACE(std::string(r.action) + " -> step " + std::to_string(r.step));
    const TWizardButtons& b = wizard.Buttons();
    EXPECT_EQ(wizard.WizardStep(), r.step);
    EXPECT_EQ(wizard.SmallTitle(), texts::kSmallTitles[r.step]);
    EXPECT_EQ(b.nextVisible, r.nextVisible);
    // A hidden button's enabled state is not compared. In the step 3 row, for example, the true
    // for nextEnabled is never looked at.
    if (r.nextVisible) {
      EXPECT_EQ(b.nextEnabled, r.nextEnabled);
    }
    EXPECT_EQ(b.okVisible, r.okVisible);
    EXPECT_EQ(b.exportSaveVisible, r.saveVisible);
    if (r.saveVisible) {
      EXPECT_EQ(b.exportSaveEnabled, r.saveEnabled);
    }
    EXPECT_EQ(b.backEnabled, r.back);
    EXPECT_EQ(b.closeEnabled, r.close);
    // At most one of the three commit buttons shows.
    EXPECT_LE(int(b.nextVisible) + int(b.okVisible) + int(b.exportSaveVisible), 1);
  }
}

// Types texts around the limits of 255 and 1023 characters and checks what is kept, what the
// widget then shows and what the counter says.
TEST_F(WizardTest, CountersAndCuts) {
  Start(0);
  wizard.btnNextClick();
  // The flag picks the headline or the story field; kept is what must remain of typed after the
  // cut.
  struct Row {
    bool headline;
    std::string typed;
    std::string kept;
    std::string counter;
  };
  // The counter is the limit less the kept length: "Line", a two-character break and "Line" make
  // 10, and 1023 - 10 = 1013. In the last row 1023 characters would end on a lone \r, so the cut
  // falls back to 1022 and leaves 1.
  const Row rows[] = {
      {true, "", "", "255 of 255 characters left"},
      {true, "Hello", "Hello", "250 of 255 characters left"},
      {true, std::string(255, 'h'), std::string(255, 'h'), "0 of 255 characters left"},
      {true, std::string(256, 'h'), std::string(255, 'h'), "0 of 255 characters left"},
      {true, "a\r\nb", "a\r\nb", "251 of 255 characters left"},  // a line break counts 2
      {false, "Line\r\nLine", "Line\r\nLine", "1013 of 1023 characters left"},
      {false, std::string(2000, 's'), std::string(1023, 's'), "0 of 1023 characters left"},
      // A cut never splits a line break in two.
      {false, std::string(1022, 's') + "\r\nmore", std::string(1022, 's'), "1 of 1023 characters left"},
  };
  for (const Row& r : rows) {
    // Only the first 20 characters go into the trace, since some rows type up to 2000.
    SCOPED_TRACE(r.typed.substr(0, 20));
    if (r.headline) {
      view.TypeHeadline(r.typed);
      EXPECT_EQ(wizard.HeadlineText(), r.kept);
      // The cut has to reach the widget too, or the user would see text that is not going to be
      // stored.
      EXPECT_EQ(view.headlineWidget, r.kept);
      EXPECT_EQ(wizard.HeadlineCounter(), r.counter);
    } else {
      view.TypeStory(r.typed);
      EXPECT_EQ(wizard.StoryText(), r.kept);
      EXPECT_EQ(view.storyWidget, r.kept);
      EXPECT_EQ(wizard.StoryCounter(), r.counter);
    }
  }
  // Next follows both texts.
  view.TypeHeadline("H");
  // The last row of the table left 1022 characters in the story field, so one letter in the
  // headline is enough to fill both.
  EXPECT_TRUE(wizard.Buttons().nextEnabled);
  view.TypeStory("");
  EXPECT_FALSE(wizard.Buttons().nextEnabled);
}

// Follows one new story from typing to the finished record, with a photo loaded on the way, and
// checks the pixels that were stored.
TEST_F(WizardTest, NewStoryWithAnImportedPhoto) {
  Start(0);
  // A single colour makes the stored pixels predictable whatever scaling is done to the 300 by 200
  // picture.
  dir.Write("red.bmp", SolidBmp(300, 200, 0xFF0000));
  wizard.btnNextClick();
  // Bytes above 0x7F must come through unchanged. The hex escape ends at the space, and the one
  // below ends at the r, as neither is a hex digit.
  view.TypeHeadline("Aliens \x96 again");
  view.TypeStory("They\x92re back.\r\nReally.");
  wizard.btnNextClick();
  ASSERT_EQ(wizard.WizardStep(), 2);
  // Queued first, because choosing the import option asks the view for a file at once.
  view.photoAnswers.push_back(dir.File("red.bmp"));
  wizard.SetPhotoChoice(TPhotoChoice::ImportPhoto);  // no file yet: the dialog opens
  EXPECT_EQ(wizard.PhotoFile(), dir.File("red.bmp"));
  ASSERT_TRUE(wizard.LargePhoto());
  // The step holds the picture at its own size; only the previews and the record have fixed sizes.
  EXPECT_EQ(wizard.LargePhoto()->width, 300);
  wizard.btnNextClick();
  ASSERT_EQ(wizard.WizardStep(), 3);
  EXPECT_EQ(wizard.HeadlinePreview(), "Aliens \x96 again");
  ASSERT_TRUE(wizard.SmallPreview());
  EXPECT_EQ(wizard.SmallPreview()->width, 56);
  wizard.btnOKClick();
  EXPECT_EQ(wizard.WizardStep(), 0);
  // OK on step 3 adds the story to the list in memory; nothing here has asked for it to be saved.
  ASSERT_EQ(Headlines(), std::vector<std::string>{"Aliens \x96 again"});
  const TStoryRecord& r = wizard.StoryList()[0].story->Record();
  EXPECT_EQ(std::string(r.Story), "They\x92re back.\r\nReally.");
  // Full red has the top five bits of a 16-bit 5-6-5 pixel set: 255 >> 3 = 31, and 31 << 11 =
  // 0xF800. The count proves that no pixel was missed.
  EXPECT_EQ(std::count(r.LargePhoto, r.LargePhoto + 21780, 0xF800), 21780);
  EXPECT_EQ(std::count(r.SmallPhoto, r.SmallPhoto + 2520, 0xF800), 2520);
  // Each array has one more element after its pixels, and this must stay zero.
  EXPECT_EQ(r.LargePhoto[21780], 0);
  EXPECT_EQ(r.SmallPhoto[2520], 0);
  // -1 means that no story is being edited; a leftover index could make the next OK overwrite a
  // story.
  EXPECT_EQ(wizard.EditedStoryIndex(), -1);
}

// Two ways to end up without a picture, a cancelled import and the game-supplied choice, must both
// store a photo of pure white, which HasOwnPhoto takes as none.
TEST_F(WizardTest, GameSuppliedPhotoStoresWhite) {
  Start(0);
  wizard.btnNextClick();
  view.TypeHeadline("H");
  view.TypeStory("S");
  wizard.btnNextClick();
  // The import choice with the dialog cancelled, for a new story: the images stay empty.
  view.photoAnswers.push_back(std::nullopt);
  wizard.SetPhotoChoice(TPhotoChoice::ImportPhoto);
  wizard.btnNextClick();
  wizard.btnOKClick();
  // Then the game-supplied choice on a second story.
  wizard.SetStartChoice(TStartChoice::CreateNew);
  wizard.btnNextClick();
  view.TypeHeadline("H2");
  view.TypeStory("S2");
  wizard.btnNextClick();
  wizard.SetPhotoChoice(TPhotoChoice::ExistingPhoto);
  EXPECT_FALSE(wizard.LargePhoto());
  wizard.btnNextClick();
  // The preview exists but holds an empty picture, so the pointer is checked before the width is
  // read.
  ASSERT_TRUE(wizard.LargePreview());
  EXPECT_EQ(wizard.LargePreview()->width, 0);  // the placeholder shows
  wizard.btnOKClick();
  ASSERT_EQ(wizard.StoryList().size(), 2u);
  // One loop covers both stories, as their records must not differ in how the missing photo is
  // stored.
  for (const TStoryItem& item : wizard.StoryList()) {
    const TStoryRecord& r = item.story->Record();
    EXPECT_EQ(std::count(r.LargePhoto, r.LargePhoto + 21780, 0xFFFF), 21780);
    EXPECT_FALSE(HasOwnPhoto(r));
    EXPECT_EQ(r.LargePhoto[21780], 0);
  }
}

// Changing only the headline must leave the large photo pixel for pixel as it was, while the small
// one is made again from it.
TEST_F(WizardTest, EditingKeepsThePhotoAndRecomputesTheThumbnail) {
  Start(2);  // story 1 has an own photo
  wizard.lbStoryListClick(1);
  // Spoil the thumbnail so that a recomputed one shows.
  auto& rec = const_cast<TStoryRecord&>(wizard.StoryList()[1].story->Record());
  // One wrong pixel is enough: the count of 2520 further down is reached only if the thumbnail was
  // rebuilt.
  rec.SmallPhoto[0] = 0x0000;
  // The fill colour of story 1, which is 0x1001, kept here to compare both photos with after the
  // edit.
  uint16_t large = rec.LargePhoto[0];
  wizard.btnNextClick();
  EXPECT_EQ(wizard.HeadlineText(), "Story 1");
  EXPECT_EQ(wizard.EditedStoryIndex(), 1);
  EXPECT_EQ(wizard.PhotoChoice(), TPhotoChoice::ImportPhoto);  // checked without opening the dialog
  view.TypeHeadline("Story one, changed");
  // From the texts to the photo step, then on to the preview, where OK takes the changes.
  wizard.btnNextClick();
  wizard.btnNextClick();
  wizard.btnOKClick();
  // The story is changed in its place: the list keeps its length and order, and the selection
  // stays on it.
  EXPECT_EQ(Headlines(), (std::vector<std::string>{"Story 0", "Story one, changed"}));
  EXPECT_EQ(wizard.SelectedIndex(), 1);
  const TStoryRecord& after = wizard.StoryList()[1].story->Record();
  EXPECT_EQ(std::count(after.LargePhoto, after.LargePhoto + 21780, large), 21780);
  EXPECT_EQ(std::count(after.SmallPhoto, after.SmallPhoto + 2520, large), 2520);
  // The new headline is 18 characters long, so index 18 is its terminator and the rest of the 256
  // bytes must be zero too.
  for (int i = 18; i < 256; ++i) ASSERT_EQ(after.Headline[i], 0);
}

// A picture that cannot be read is reported once per try and leaves whatever picture was there
// before, be it a loaded one or none.
TEST_F(WizardTest, BadPictureKeepsTheImages) {
  Start(0);
  // Plain text under a picture's name, so the load gets as far as opening the file and fails on
  // its content.
  dir.Write("bad.jpg", "not a jpeg at all");
  dir.Write("ok.bmp", SolidBmp(4, 4, 0x00FF00));
  wizard.btnNextClick();
  view.TypeHeadline("H");
  view.TypeStory("S");
  wizard.btnNextClick();
  view.photoAnswers.push_back(dir.File("ok.bmp"));
  wizard.btnLoadPhotoClick();
  // Holding the reference lets the test compare the picture itself, not only its size, after the
  // failed load.
  TPictureRef before = wizard.LargePhoto();
  view.photoAnswers.push_back(dir.File("bad.jpg"));
  wizard.btnLoadPhotoClick();
  EXPECT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(wizard.LargePhoto(), before);
  // The file name follows the last file chosen even though the picture shown is still the earlier
  // one.
  EXPECT_EQ(wizard.PhotoFile(), dir.File("bad.jpg"));
  EXPECT_EQ(wizard.PhotoChoice(), TPhotoChoice::ImportPhoto);
  EXPECT_EQ(wizard.WizardStep(), 2);
  // From the game-supplied choice the load runs through the import choice's click: the failure is still
  // reported once and stops the load.
  wizard.SetPhotoChoice(TPhotoChoice::ExistingPhoto);
  view.photoAnswers.push_back(dir.File("bad.jpg"));
  wizard.btnLoadPhotoClick();
  EXPECT_EQ(view.errors.size(), 2u);
  EXPECT_EQ(wizard.PhotoChoice(), TPhotoChoice::ImportPhoto);
  // The game-supplied choice had dropped the picture, so after the failed load there is none to
  // keep.
  EXPECT_FALSE(wizard.LargePhoto());
}

// Deletes from the middle, from the end and then completely, and checks each time that the
// selected index points into what is left.
TEST_F(WizardTest, DeleteKeepsOrderAndAValidSelection) {
  Start(5);
  wizard.lbStoryListClick(3);
  wizard.SetStartChoice(TStartChoice::DeleteExisting);
  wizard.btnNextClick();
  // Check marks are indices into the list as shown. Marking 1 and 3 of five must remove just
  // those, even though removing one shifts the ones behind it.
  wizard.SetDeleteChecked(1, true);
  wizard.SetDeleteChecked(3, true);
  wizard.btnOKClick();
  EXPECT_EQ(Headlines(), (std::vector<std::string>{"Story 0", "Story 2", "Story 4"}));
  // The selected story 3 is itself deleted and three remain, so only 0 to 2 are valid. Which of
  // them is chosen is left open.
  ASSERT_GE(wizard.SelectedIndex(), 0);
  ASSERT_LT(wizard.SelectedIndex(), 3);
  // Selects the last of three and deletes it: an index left at 2 would be one past the two that
  // remain.
  wizard.lbStoryListClick(2);
  wizard.SetStartChoice(TStartChoice::DeleteExisting);
  wizard.btnNextClick();
  wizard.SetDeleteChecked(2, true);
  wizard.btnOKClick();
  EXPECT_EQ(wizard.StartChoice(), TStartChoice::EditExisting);
  wizard.btnNextClick();  // loads a story that is there
  EXPECT_EQ(wizard.WizardStep(), 1);
  // Takes the expected text through the selected index, so it holds for whichever story the wizard
  // picked.
  EXPECT_EQ(wizard.HeadlineText(), Headlines()[static_cast<size_t>(wizard.SelectedIndex())]);
  // Deleting everything leaves only create and import.
  wizard.btnBackClick();
  wizard.SetStartChoice(TStartChoice::DeleteExisting);
  wizard.btnNextClick();
  wizard.SetDeleteChecked(0, true);
  wizard.SetDeleteChecked(1, true);
  wizard.btnOKClick();
  EXPECT_TRUE(Headlines().empty());
  // With an empty list there is nothing to point at, and the selection becomes -1 instead of 0.
  EXPECT_EQ(wizard.SelectedIndex(), -1);
  EXPECT_EQ(wizard.StartChoice(), TStartChoice::CreateNew);
}

// Goes through the export dialog's outcomes in turn: saved, cancelled, replacement refused, the
// player's own file chosen, replacement accepted. The later parts rely on the share.rv written by
// the first.
TEST_F(WizardTest, ExportWritesTheCheckedStories) {
  Start(3);
  auto openExport = [&] {
    wizard.SetStartChoice(TStartChoice::ExportStories);
    wizard.btnNextClick();
  };
  openExport();
  wizard.SetExportChecked(0, true);
  wizard.SetExportChecked(2, true);
  view.saveAnswers.push_back(dir.File("share.rv"));
  wizard.btnExportSaveClick();
  EXPECT_EQ(view.messages, std::vector<std::string>{"Your exported stories have been saved."});
  EXPECT_EQ(wizard.WizardStep(), 0);
  TStoryFileResult shared = ReadStoryFile(dir.File("share.rv"));
  ASSERT_EQ(shared.items.size(), 2u);
  // Story 1 was not checked, so the second story in the file is the third of the list.
  EXPECT_EQ(shared.items[1].text, "Story 2");

  // A second visit starts unchecked; Cancel writes nothing and returns to step 0.
  openExport();
  EXPECT_EQ(std::count(wizard.ExportChecks().begin(), wizard.ExportChecks().end(), true), 0);
  EXPECT_FALSE(wizard.Buttons().exportSaveEnabled);
  wizard.SetExportChecked(1, true);
  view.saveAnswers.push_back(std::nullopt);
  wizard.btnExportSaveClick();
  EXPECT_EQ(wizard.WizardStep(), 0);

  // An existing file is replaced only after a Yes; the player's own file never.
  openExport();
  // This one check serves the three tries below, as a refused save stays on step 4 and keeps it.
  wizard.SetExportChecked(1, true);
  view.saveAnswers.push_back(dir.File("share.rv"));
  // The answer No must leave the two stories already in the file.
  view.yesNoAnswers.push_back(false);
  wizard.btnExportSaveClick();
  EXPECT_EQ(wizard.WizardStep(), 4);
  EXPECT_EQ(ReadStoryFile(dir.File("share.rv")).items.size(), 2u);
  // The same file under another spelling: comparing the path text with the known name would not
  // notice it.
  view.saveAnswers.push_back(dir.Path() + "/./userdata.rv");
  wizard.btnExportSaveClick();
  EXPECT_EQ(view.errors.size(), 1u);
  // The player's file still has its three stories, where an export would have left one.
  EXPECT_EQ(ReadStoryFile(UserFile()).items.size(), 3u);
  view.saveAnswers.push_back(dir.File("share.rv"));
  view.yesNoAnswers.push_back(true);
  wizard.btnExportSaveClick();
  // Down from two stories to one, which shows that the file was replaced and not added to.
  EXPECT_EQ(ReadStoryFile(dir.File("share.rv")).items.size(), 1u);
}

// Imports the same two stories twice. Imported stories go to the end in file order, and a story
// already in the list is added again, not merged.
TEST_F(WizardTest, ImportAppendsTheCheckedStories) {
  Start(0);
  WriteStories(dir.File("friend.rv"), 3);
  for (int round = 0; round < 2; ++round) {
    wizard.SetStartChoice(TStartChoice::ImportStories);
    wizard.btnNextClick();
    // Also checked in the second round, where the list loaded in the first must not still be
    // offered.
    EXPECT_FALSE(wizard.ImportListEnabled());
    view.openAnswers.push_back(dir.File("friend.rv"));
    wizard.btnLoadImportsClick();
    ASSERT_EQ(wizard.ImportList().size(), 3u);
    EXPECT_TRUE(wizard.ImportListEnabled());
    wizard.SetImportChecked(0, true);
    wizard.SetImportChecked(2, true);
    wizard.btnOKClick();
  }
  EXPECT_EQ(Headlines(), (std::vector<std::string>{"Story 0", "Story 2", "Story 0", "Story 2"}));
  // Stories now exist, so the start choice moves from creating to editing, with the first story
  // selected.
  EXPECT_EQ(wizard.StartChoice(), TStartChoice::EditExisting);
  EXPECT_EQ(wizard.SelectedIndex(), 0);
}

// Answers No and then Yes to the same question. The result is true in both cases: declining is not
// a failure, so a caller may go on.
TEST_F(WizardTest, SaveQuestionDecidesWhatIsWritten) {
  Start(2);
  wizard.SetStartChoice(TStartChoice::DeleteExisting);
  wizard.btnNextClick();
  wizard.SetDeleteChecked(0, true);
  wizard.btnOKClick();
  view.yesNoAnswers = {false};
  EXPECT_TRUE(wizard.SaveAllStories());
  EXPECT_EQ(view.questions.back(), "Do you want to save the changes you may have made?");
  // The delete has so far happened only in memory, and the file still has both stories.
  EXPECT_EQ(ReadStoryFile(UserFile()).items.size(), 2u);
  view.yesNoAnswers = {true};
  EXPECT_TRUE(wizard.SaveAllStories());
  // The No did not throw the change away, so the second call still has it to write.
  EXPECT_EQ(ReadStoryFile(UserFile()).items.size(), 1u);
}

// The bytes of a file, and a record's bytes with a headline of its own.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Checks that records beyond the 2,000 the editor shows, and a broken piece after them, are
// reported at start and carried over by each save.
TEST_F(WizardTest, StoriesPastTheCapStayInTheFileAndEverySaveKeepsThem) {
  // 2,001 records, sparse but for the last one, which holds a story of its own, and a partial record.
  {
    // The block closes the new empty file before it is resized; resize_file needs one that exists.
    std::ofstream create(UserFile(), std::ios::binary);
  }
  // Growing the file fills it with zeros, which gives 2,000 blank records without writing them.
  std::filesystem::resize_file(UserFile(), kMaxStoriesPerFile * kStoryRecordSize);
  WriteStories(dir.File("last.rv"), 1);
  // One whole record and the 7 bytes of "partial" are what the editor cannot show and has to keep.
  const std::string tail = FileBytes(dir.File("last.rv")) + "partial";
  std::ofstream(UserFile(), std::ios::binary | std::ios::app) << tail;
  Start(0);
  ASSERT_EQ(wizard.StoryList().size(), kMaxStoriesPerFile);
  // Two separate reports are due, one for the stories above the cap and one for the cut record.
  ASSERT_EQ(view.errors.size(), 2u);
  EXPECT_NE(view.errors[0].find(UserFile()), std::string::npos) << view.errors[0];
  EXPECT_NE(view.errors[0].find("holds 2001 stories"), std::string::npos) << view.errors[0];
  EXPECT_NE(view.errors[1].find("partial story record"), std::string::npos) << view.errors[1];

  // Delete one shown story and save: 1,999 records as edited, then the kept bytes as they were.
  wizard.SetStartChoice(TStartChoice::DeleteExisting);
  wizard.btnNextClick();
  wizard.SetDeleteChecked(0, true);
  wizard.btnOKClick();
  // One answer for each of the two saves below.
  view.yesNoAnswers = {true, true};
  ASSERT_TRUE(wizard.SaveAllStories());
  std::string bytes = FileBytes(UserFile());
  // 1,999 edited records and the untouched tail; a save that wrote only what is listed would be
  // shorter by the tail's size.
  ASSERT_EQ(bytes.size(), (kMaxStoriesPerFile - 1) * kStoryRecordSize + tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  // A second save in the same run keeps them again.
  ASSERT_TRUE(wizard.SaveAllStories());
  // After the first save the kept bytes begin one record earlier. A second save that still looked
  // for them at the old place would lose a story.
  EXPECT_EQ(FileBytes(UserFile()), bytes);
  // The next start shows the kept story among the first 2,000.
  TStoryFileResult again = ReadStoryFile(UserFile());
  // 1,999 records and the kept one make exactly 2,000, which is at the cap but not over it.
  ASSERT_EQ(again.items.size(), kMaxStoriesPerFile);
  EXPECT_FALSE(again.capped);
  EXPECT_EQ(again.items.back().text, "Story 0");
  // The 7 bytes of "partial" are still there and still do not make a record.
  EXPECT_EQ(again.tailBytes, 7u);
}

// A file ending in the middle of a record must load its whole records, say so once, and come out
// of a save unchanged, even when it holds no whole record.
TEST_F(WizardTest, APartialRecordIsKeptAndReported) {
  struct Case {
    const char* what;
    int records;
    // The second case is the largest tail there can be: one byte more would make it a record.
    size_t tail;
  } cases[] = {{"three stories and a cut one", 3, 100}, {"one byte short of a story", 0, kStoryRecordSize - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, view and editor, so the message count and the file start from
    // nothing.
    TempFolder folder;
    const std::string file = folder.File("userdata.rv");
    if (c.records > 0) WriteStories(file, c.records);
    const std::string tail(c.tail, '\x5A');
    // Appending creates the file in the case without records, where nothing was written before.
    std::ofstream(file, std::ios::binary | std::ios::app) << tail;
    const std::string before = FileBytes(file);
    FakeWizardView quiet;
    TStoryWizard editor{quiet};
    quiet.wizard = &editor;
    editor.FormCreate(folder.Path(), TAppPathsLookup{{folder.File("app-paths.conf")}, folder.Path() + "/", "/bin"});
    EXPECT_EQ(editor.StoryList().size(), size_t(c.records));
    ASSERT_EQ(quiet.errors.size(), 1u);
    EXPECT_NE(quiet.errors[0].find(file), std::string::npos);
    EXPECT_NE(quiet.errors[0].find("ends in a partial story record"), std::string::npos);
    quiet.yesNoAnswers = {true};
    ASSERT_TRUE(editor.SaveAllStories());
    EXPECT_EQ(FileBytes(file), before);  // nothing that was not read is shrunk away
  }
}

// The tail that was not loaded exists only in the file. If it has gone by the time of the save,
// the save has to fail and leave the file as it finds it.
TEST_F(WizardTest, ASaveFailsWholeWhenTheUnreadPartWentMissing) {
  WriteStories(UserFile(), 2);
  // Two records and 10 bytes: the editor now counts on finding those 10 bytes after the second
  // record.
  std::ofstream(UserFile(), std::ios::binary | std::ios::app) << std::string(10, 'x');
  Start(0);
  // Another program cuts the file while the editor runs: the save refuses rather than invent the tail.
  std::filesystem::resize_file(UserFile(), kStoryRecordSize);
  view.yesNoAnswers = {true};
  EXPECT_FALSE(wizard.SaveAllStories());
  EXPECT_NE(view.errors.back().find("could not be kept"), std::string::npos) << view.errors.back();
  // The size the other program left: the refused save wrote nothing, not even the records it had
  // in memory.
  EXPECT_EQ(std::filesystem::file_size(UserFile()), kStoryRecordSize);
  // The failed save must not leave its temporary file in the folder either.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Offers one good file and three bad ones for import. A bad one lists nothing and gives one
// message with the path and the reason.
TEST_F(WizardTest, ImportingWhatIsNoStorySetListsNothingAndSaysSo) {
  Start(0);
  WriteStories(dir.File("friend.rv"), 2);
  // The 4 leading bytes and the filler add up to exactly one record, so the size is right and only
  // the content can give it away.
  std::string jpeg = "\xFF\xD8\xFF\xE0" + std::string(kStoryRecordSize - 4, '\x01');
  dir.Write("photo.rv", jpeg);  // a picture under a story set's name, one record long
  dir.Write("empty.rv", "");
  // A whole good record and 10 bytes. The player's own file would be loaded with such a tail, but
  // an import is refused as a whole.
  dir.Write("short.rv", FileBytes(dir.File("friend.rv")).substr(0, kStoryRecordSize + 10));
  struct Case {
    const char* file;
    size_t listed;
    const char* said;  // nullptr: no message
  } cases[] = {
      {"friend.rv", 2, nullptr},
      {"photo.rv", 0, "none of its records looks like a story"},
      {"empty.rv", 0, "it is empty"},
      {"short.rv", 0, "not a whole number of story records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The view collects errors over its lifetime, and the count below is meant for this case
    // alone.
    view.errors.clear();
    wizard.SetStartChoice(TStartChoice::ImportStories);
    wizard.btnNextClick();
    // Opening the step again must forget the file of the previous case.
    EXPECT_EQ(wizard.ImportFileName(), "");
    view.openAnswers.push_back(dir.File(c.file));
    wizard.btnLoadImportsClick();
    // The name is shown for a refused file too, so the user can see which one the message is
    // about.
    EXPECT_EQ(wizard.ImportFileName(), dir.File(c.file));
    EXPECT_EQ(wizard.ImportList().size(), c.listed);
    if (c.said) {
      ASSERT_EQ(view.errors.size(), 1u);
      EXPECT_NE(view.errors[0].find(dir.File(c.file) + "\" holds no stories"), std::string::npos) << view.errors[0];
      EXPECT_NE(view.errors[0].find(c.said), std::string::npos) << view.errors[0];
    } else {
      EXPECT_TRUE(view.errors.empty());
    }
    // Returns to step 0, where the next case makes its choice.
    wizard.btnBackClick();
  }
}

// Puts each kind of troublesome file first in place of the player's stories and then in place of
// an import. Both must end quickly, with an error and an empty list.
TEST_F(WizardTest, HostileFilesAreRefusedAtOnce) {
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    TempFolder folder;
    const std::string file = folder.File("userdata.rv");
    ASSERT_TRUE(hostile::Make(kind, file));
    FakeWizardView quiet;
    TStoryWizard editor{quiet};
    quiet.wizard = &editor;
    // Only the FIFO kind passes a path on. Opening a FIFO to read normally waits for a writer, so
    // this is the kind that could hang.
    const std::string fifo = kind == hostile::Kind::kFifo ? file : std::string();
    EXPECT_TRUE(hostile::RunsWithinASecond(
        [&] {
          editor.FormCreate(folder.Path(), TAppPathsLookup{{folder.File("app-paths.conf")}, folder.Path() + "/", "/bin"});
        },
        fifo));
    EXPECT_TRUE(editor.StoryList().empty());
    ASSERT_FALSE(quiet.errors.empty());
    // Never replaced by a save.
    quiet.yesNoAnswers = {true};
    // Even with a Yes the save must fail, because what stands at that path was never read.
    EXPECT_FALSE(editor.SaveAllStories());
    // The same thing as a story set to import.
    const std::string set = folder.File("set.rv");
    ASSERT_TRUE(hostile::Make(kind, set));
    editor.SetStartChoice(TStartChoice::ImportStories);
    editor.btnNextClick();
    quiet.openAnswers.push_back(set);
    // Start-up has already reported errors, and without clearing them the last check would pass by
    // itself.
    quiet.errors.clear();
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { editor.btnLoadImportsClick(); },
                                           kind == hostile::Kind::kFifo ? set : std::string()));
    EXPECT_TRUE(editor.ImportList().empty());
    EXPECT_FALSE(quiet.errors.empty());
  }
}

// Starting in a folder that cannot be written gives one message that begins with the folder's
// name, whether the folder cannot exist or is merely read-only.
TEST_F(WizardTest, AFolderThatCannotBeWrittenIsNamed) {
  // The documents folder is a file here, so the user-content folder cannot exist (as root too).
  dir.Write("Documents", "not a folder");
  const std::string folder = dir.File("Documents") + "/User Content";
  TAppPathsLookup lookup{{dir.File("app-paths.conf")}, dir.Path() + "/", "/bin"};
  wizard.FormCreate(folder, lookup);
  ASSERT_EQ(view.errors.size(), 1u);
  // Position 0 means that the message starts with this text, which is stricter than only
  // containing it.
  EXPECT_EQ(view.errors[0].find("The folder \"" + folder + "\" cannot be written"), 0u) << view.errors[0];
  if (geteuid() != 0) {
    // A read-only folder (root may write anywhere, so only for a plain user).
    TempFolder locked;
    // Reading and entering stay allowed, so only writing can fail.
    std::filesystem::permissions(locked.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    FakeWizardView other;
    TStoryWizard editor{other};
    other.wizard = &editor;
    editor.FormCreate(locked.Path(), lookup);
    // Given back before the checks, because a failed ASSERT leaves the test and the folder could
    // then not be emptied.
    std::filesystem::permissions(locked.Path(), std::filesystem::perms::owner_all);
    ASSERT_EQ(other.errors.size(), 1u);
    EXPECT_EQ(other.errors[0].find("The folder \"" + locked.Path() + "\" cannot be written"), 0u) << other.errors[0];
  }
}

// Start-up clears away old temporary files of the player's story file, but only by matching name
// and age together.
TEST_F(WizardTest, StartingRemovesOurStaleTemporaryFiles) {
  // Creates a small file and, if asked, sets its times far back so that it looks abandoned.
  auto plant = [&](const std::string& name, bool old) {
    dir.Write(name, "x");
    if (!old) return;
    // Access and modification time, in seconds since 1970: one billion falls in 2001.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, dir.File(name).c_str(), times, 0);
  };
  plant("userdata.rv.tmp-Ab12Cd", true);
  plant("userdata.rv.Qx9k2L", true);       // the name earlier versions used
  plant("userdata.rv.tmp-Zz99Yy", false);  // fresh: another editor may be writing it
  plant("friends.rv.tmp-Ab12Cd", true);    // an export's, not ours to judge
  Start(1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("userdata.rv.tmp-Ab12Cd")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("userdata.rv.Qx9k2L")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("userdata.rv.tmp-Zz99Yy")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("friends.rv.tmp-Ab12Cd")));
  // The story file itself shares the beginning of those names and must survive the clearing.
  EXPECT_EQ(wizard.StoryList().size(), 1u);
}

// A failure to read the stories must not end the start-up early: the speller and the game are
// still looked up.
TEST_F(WizardTest, BadUserContentFileStillRunsTheLookUps) {
  std::filesystem::create_directory(UserFile());  // cannot be read as a file
  std::string fakeSpeller = dir.File("speller");
  dir.Write("speller", "");
  // Mixes a comment line, spaces around the equals sign and none. The game's path leads nowhere,
  // so only the speller can be found.
  dir.Write("app-paths.conf", "# look-ups\nRumorvale = " + dir.File("no-game") + "\nISpell=" + fakeSpeller + "\n");
  Start(0);
  EXPECT_EQ(view.errors.size(), 1u);
  EXPECT_TRUE(wizard.StoryList().empty());
  EXPECT_TRUE(wizard.SpellCheckAvailable());
  EXPECT_FALSE(wizard.GameLaunchAvailable());
  // Without a game the launch reports false.
  EXPECT_FALSE(wizard.lblSaveAndLaunchClick());
}

// Declining the save still launches the game, and the deleted story stays in the file.
TEST_F(WizardTest, LaunchAnsweredNoStartsTheGameInItsFolderAndWritesNothing) {
  std::filesystem::create_directory(dir.File("game"));
  // The script writes under another name and renames it, so the awaited file is complete as soon
  // as it appears.
  dir.Write("game/Rumorvale", "#!/bin/sh\npwd > started.tmp && mv started.tmp started\n");
  std::filesystem::permissions(dir.File("game/Rumorvale"), std::filesystem::perms::owner_all);
  dir.Write("app-paths.conf", "Rumorvale=" + dir.File("game/Rumorvale") + "\n");
  Start(2);
  ASSERT_TRUE(wizard.GameLaunchAvailable());
  wizard.SetStartChoice(TStartChoice::DeleteExisting);
  wizard.btnNextClick();
  wizard.SetDeleteChecked(0, true);
  wizard.btnOKClick();
  view.yesNoAnswers.push_back(false);
  EXPECT_TRUE(wizard.lblSaveAndLaunchClick());
  // The game runs as a process of its own, so the test polls for up to 200 times 10 ms, about two
  // seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(dir.File("game/started")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // pwd prints the working directory with a line end, so this shows that the game was started in
  // its own folder.
  EXPECT_EQ(dir.Read("game/started"), dir.File("game") + "\n");
  EXPECT_EQ(ReadStoryFile(UserFile()).items.size(), 2u);
}

// Help opens the help file beside the editor in a CHM viewer found on the PATH; without one the editor
// says so instead of doing nothing.
TEST_F(WizardTest, HelpOpensInAViewerOrSaysWhyNot) {
  // The PATH names a folder that does not exist, so no viewer can be found even if the machine has
  // one.
  Start(0, dir.File("nothing-here"));
  wizard.btnHelpClick();
  EXPECT_EQ(view.errors, std::vector<std::string>{texts::kHelpViewerMissing});

  std::filesystem::create_directory(dir.File("bin"));
  dir.Write("bin/xchm", "not a program");  // not executable: passed over
  // Stands in for a viewer and records its arguments, without a line end, next to itself under a
  // name that appears only when complete.
  dir.Write("bin/kchmviewer", "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.opened\"\n");
  std::filesystem::permissions(dir.File("bin/kchmviewer"), std::filesystem::perms::owner_all);
  view.errors.clear();
  // The missing folder comes first, so the search has to go on past it to the second entry.
  Start(0, dir.File("nothing-here") + ":" + dir.File("bin"));
  wizard.btnHelpClick();
  for (int i = 0; i < 200 && !std::filesystem::exists(dir.File("bin/kchmviewer.opened")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The help file's path is built from the editor folder that Start sets, and is the only
  // argument.
  EXPECT_EQ(dir.Read("bin/kchmviewer.opened"), dir.File("Inkforge.chm"));
  EXPECT_TRUE(view.errors.empty());
}

namespace {

// Answers each question with the first suggestion and notes the word asked about. Without
// suggestions it gives the word back, which changes nothing.
struct ChangeEverything : ISpellDialog {
  std::vector<std::string> asked;
  TSpellDecision AskCorrection(const std::string&, size_t, const std::string& word,
                               const std::vector<std::string>& suggestions) override {
    asked.push_back(word);
    return {TSpellDecision::Change, suggestions.empty() ? word : suggestions.front()};
  }
};

}  // namespace

// Runs a real spelling program and checks that a correction reaches the widget and the counter
// just as typing does.
TEST_F(WizardTest, SpellCheckCorrectsThroughTheChangePath) {
  // Searches the usual program folders and not the test's own; on a machine without a spelling
  // program the test fails at the next line.
  std::string engine = FindSpellEngine(TAppPathsLookup{{}, "", "/usr/bin:/bin"});
  ASSERT_FALSE(engine.empty());
  dir.Write("app-paths.conf", "ISpell=" + engine + "\n");
  Start(0);
  ASSERT_TRUE(wizard.SpellCheckAvailable());
  wizard.btnNextClick();
  view.TypeStory("The wrold is flat.");
  ChangeEverything dialog;
  wizard.btnSpellCheckClick(dialog);  // the headline is empty: only the story is checked
  EXPECT_EQ(dialog.asked, std::vector<std::string>{"wrold"});
  EXPECT_EQ(view.storyWidget, "The world is flat.");
  // The corrected text has 18 characters, and 1023 - 18 = 1005.
  EXPECT_EQ(wizard.StoryCounter(), "1005 of 1023 characters left");
  EXPECT_EQ(view.messages, std::vector<std::string>{"Spell Check Complete!"});

  // The reverse case, with a headline and no story. The capital letter must survive the
  // correction.
  view.TypeHeadline("Wrold news");
  view.TypeStory("");
  view.messages.clear();
  wizard.btnSpellCheckClick(dialog);  // the headline alone: no finish message
  EXPECT_EQ(view.headlineWidget, "World news");
  EXPECT_TRUE(view.messages.empty());
}
