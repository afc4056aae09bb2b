// The story wizard's logic: the seven steps, the button states, the counters and the story lists, apart
// from any widget. The window forwards its events here and shows the state through IWizardView.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/core/app_paths.h"
#include "editor/core/picture.h"
#include "editor/core/spell_check.h"
#include "editor/core/story_file.h"
#include "editor/core/wizard_view.h"

namespace inkforge {

enum class TStartChoice { None, EditExisting, CreateNew, ImportStories, ExportStories, DeleteExisting };
enum class TPhotoChoice { None, ImportPhoto, ExistingPhoto };

struct TWizardButtons {
  bool nextVisible = true;
  bool nextEnabled = true;
  bool okVisible = false;
  bool exportSaveVisible = false;
  bool exportSaveEnabled = false;
  bool backEnabled = false;
  bool closeEnabled = true;
};

// A picture shown in one of the photo images: null shows the placeholder behind it, as does a 0 x 0 one.
using TPictureRef = std::shared_ptr<const TPicture>;

class TStoryWizard {
 public:
  explicit TStoryWizard(IWizardView& view);

  // Start-up after the splash: step 0, the user-content file (created empty when missing) into the story
  // list, then the look-ups of the game and the spell-check engine. A bad file never stops the look-ups.
  void FormCreate(const std::string& userContentFolder, const TAppPathsLookup& lookup);

  void ShowWizardStep(int step);

  // Buttons.
  void btnNextClick();
  void btnBackClick();
  void btnOKClick();
  void btnExportSaveClick();
  void btnLoadImportsClick();
  void btnLoadPhotoClick();
  void btnSpellCheckClick(ISpellDialog& dialog);
  // Opens the help file beside the editor in a CHM viewer; says so when no viewer can be started.
  void btnHelpClick();

  // Choices and lists, as the player clicks them.
  void SetStartChoice(TStartChoice choice);
  void lbStoryListClick(int index);
  void SetExportChecked(int index, bool checked);
  void SetImportChecked(int index, bool checked);
  void SetDeleteChecked(int index, bool checked);
  void SetPhotoChoice(TPhotoChoice choice);

  // Text changes, typed or set by the program (Windows-1252, CR LF).
  void edtHeadlineTextChange(const std::string& text);
  void memStoryChange(const std::string& text);

  // The save question and, on Yes, the user-content file. Returns false when writing failed.
  bool SaveAllStories();
  // Saves (after the question) and starts the game detached in its own folder. True when the editor
  // should end now; false when the link is not offered or the stories could not be written.
  bool lblSaveAndLaunchClick();

  // State for the window and for tests.
  int WizardStep() const { return wizardStep_; }
  const TWizardButtons& Buttons() const { return buttons_; }
  const std::string& SmallTitle() const { return smallTitle_; }
  TStartChoice StartChoice() const { return startChoice_; }
  bool EditExistingEnabled() const { return editExistingEnabled_; }
  bool ExportStoriesEnabled() const { return exportStoriesEnabled_; }
  bool DeleteExistingEnabled() const { return deleteExistingEnabled_; }
  const std::vector<TStoryItem>& StoryList() const { return storyList_; }
  int SelectedIndex() const { return selectedIndex_; }
  const std::vector<bool>& ExportChecks() const { return exportChecks_; }
  const std::vector<TStoryItem>& ImportList() const { return importList_; }
  // The story set last loaded on the import step (empty before one is loaded).
  const std::string& ImportFileName() const { return importFileName_; }
  const std::vector<bool>& ImportChecks() const { return importChecks_; }
  bool ImportListEnabled() const { return importEnabled_; }
  const std::vector<bool>& DeleteChecks() const { return deleteChecks_; }
  const std::string& HeadlineText() const { return headlineText_; }
  const std::string& StoryText() const { return storyText_; }
  const std::string& HeadlineCounter() const { return headlineCounter_; }
  const std::string& StoryCounter() const { return storyCounter_; }
  TPhotoChoice PhotoChoice() const { return photoChoice_; }
  const std::string& PhotoFile() const { return photoFile_; }
  const TPictureRef& LargePhoto() const { return largePhoto_; }
  const TPictureRef& SmallPhoto() const { return smallPhoto_; }
  const TPictureRef& LargePreview() const { return largePreview_; }
  const TPictureRef& SmallPreview() const { return smallPreview_; }
  const std::string& HeadlinePreview() const { return headlinePreview_; }
  const std::string& StoryPreview() const { return storyPreview_; }
  int EditedStoryIndex() const { return editedStoryIndex_; }
  bool GameLaunchAvailable() const { return gameLaunchAvailable_; }
  bool SpellCheckAvailable() const { return spellCheckAvailable_; }
  const std::string& GameExePath() const { return gameExePath_; }
  const std::string& UserContentFile() const { return userContentFile_; }

  // The number of characters a text counts: a line break is CR LF, two characters.
  static int CountCharacters(const std::string& text) { return static_cast<int>(text.size()); }
  // The first limit characters, never ending between the CR and the LF of a line break.
  static std::string CutText(const std::string& text, int limit);

 private:
  void UpdateStartChoices();
  void BuildPreview();
  void FillExportList();
  void PrepareImportStep();
  void FillDeleteList();
  void LoadStoryIntoEditor();
  void ClearEditor();
  void rbEditExistingClick();
  bool rbImportPhotoClick();
  void rbExistingPhotoClick();
  bool LoadPhotoFile();
  void CheckStartChoice(TStartChoice choice);
  // False when the choice's click action tried to load a picture and failed (already reported).
  bool CheckPhotoChoice(TPhotoChoice choice);
  void UpdateNextFromTexts();
  void TextChanged(bool headline, const std::string& text);
  void ReportCap(const TStoryFileResult& result);
  std::string ConfirmOverwrite(const std::string& path);

  IWizardView& view_;
  int wizardStep_ = 0;
  TWizardButtons buttons_;
  std::string smallTitle_;
  TStartChoice startChoice_ = TStartChoice::EditExisting;  // checked at design
  bool editExistingEnabled_ = true, exportStoriesEnabled_ = true, deleteExistingEnabled_ = true;
  std::vector<TStoryItem> storyList_;
  int selectedIndex_ = -1;
  std::vector<bool> exportChecks_;
  std::vector<TStoryItem> importList_;
  std::vector<bool> importChecks_;
  bool importEnabled_ = false;
  std::vector<bool> deleteChecks_;
  std::string headlineText_, storyText_;
  std::string headlineCounter_, storyCounter_;
  TPhotoChoice photoChoice_ = TPhotoChoice::ExistingPhoto;  // checked at design
  std::string photoFile_;
  TPictureRef largePhoto_, smallPhoto_, largePreview_, smallPreview_;
  std::string headlinePreview_, storyPreview_;
  int editedStoryIndex_ = -1;
  bool suppressPhotoClick_ = false;
  std::string userContentFolder_, userContentFile_;
  bool userContentIncomplete_ = false;  // reading the file at start-up failed part-way
  // The bytes of the user-content file past the records shown (records beyond the cap, a partial record):
  // every save writes them back unchanged after the stories.
  uint64_t keptFrom_ = 0, keptLength_ = 0;
  std::string importFileName_;
  TAppPathsLookup lookup_;
  std::string gameExePath_, spellEnginePath_;
  bool gameLaunchAvailable_ = false, spellCheckAvailable_ = false;
  std::unique_ptr<TSpellClient> spell_;
};

}  // namespace inkforge
