// The story wizard's step machine and story list operations.
#include "editor/core/story_wizard.h"

#include <sys/stat.h>

#include <algorithm>

#include "editor/core/picture_file.h"
#include "editor/core/shell_launch.h"
#include "editor/core/wizard_texts.h"

namespace inkforge {

namespace {

std::string Counter(int limit, const std::string& text, const char* suffix) {
  return std::to_string(limit - TStoryWizard::CountCharacters(text)) + suffix;
}

}  // namespace

TStoryWizard::TStoryWizard(IWizardView& view) : view_(view) {
  headlineCounter_ = Counter(kHeadlineLimit, "", texts::kHeadlineLeft);
  storyCounter_ = Counter(kStoryLimit, "", texts::kStoryLeft);
  smallTitle_ = texts::kSmallTitles[0];
}

// Cuts by bytes but never between a CR and its LF: with limit 1023, a CR at index 1022 and an LF
// at 1023, n drops to 1022 and both go. Text that already fits comes back whole.
std::string TStoryWizard::CutText(const std::string& text, int limit) {
  size_t n = std::min(text.size(), static_cast<size_t>(limit));
  if (n > 0 && n < text.size() && text[n - 1] == '\r' && text[n] == '\n') --n;
  return text.substr(0, n);
}

// Step 0 is shown first over an empty list, so the start choices are worked out again once the
// file is read. The content path has to be set before the clean-up, creation and reading that
// follow, and SaveAllStories relies on it later.
void TStoryWizard::FormCreate(const std::string& userContentFolder, const TAppPathsLookup& lookup) {
  ShowWizardStep(0);
  userContentFolder_ = userContentFolder;
  userContentFile_ = userContentFolder + "/" + texts::kUserContentFileName;
  // What earlier runs left when they were ended in the middle of a save.
  RemoveStaleTemporaryFiles(userContentFolder, texts::kUserContentFileName);
  // A file that cannot be created or read is reported; the look-ups below still run.
  std::string error = EnsureFileExists(userContentFile_);
  if (error.empty()) {
    TStoryFileResult result = ReadStoryFile(userContentFile_);
    const uint64_t shown = result.items.size();
    // Runs even when the read ended in an error, so the stories before the failure are still
    // listed and can be exported.
    for (TStoryItem& item : result.items) storyList_.push_back(std::move(item));
    error = result.error;
    // Writing the list back would drop the stories that could not be read.
    userContentIncomplete_ = !result.error.empty();
    // Records past the cap and a partial record stay in the file as they are.
    keptFrom_ = shown * kStoryRecordSize;
    // With 2001 records and 10 stray bytes, 2000 are shown: keptFrom_ is 2000 * 49884 = 99768000
    // and keptLength_ is 49894. A read that stopped early leaves a length here too, but then
    // userContentIncomplete_ blocks the save.
    keptLength_ = result.fileSize > keptFrom_ ? result.fileSize - keptFrom_ : 0;
    if (error.empty()) {
      if (result.capped)
        view_.ShowError("\"" + userContentFile_ + "\" holds " + std::to_string(result.recordsInFile) +
                        " stories, more than the " + std::to_string(kMaxStoriesPerFile) + " Inkforge can show." +
                        texts::kKeptRecordsSuffix);
      if (result.tailBytes > 0) view_.ShowError("\"" + userContentFile_ + "\"" + texts::kPartialRecordSuffix);
    }
  } else {
    // Something that is no story file (a socket, a folder) is never replaced by a save either.
    struct stat st {};
    // lstat looks at the name itself, so a link that leads nowhere counts as present as well. When
    // nothing has the name, the flag is false and a later save may still create the file.
    userContentIncomplete_ = ::lstat(userContentFile_.c_str(), &st) == 0;
  }
  if (!error.empty()) view_.ShowError(error);
  if (!storyList_.empty())
    selectedIndex_ = 0;
  else
    CheckStartChoice(TStartChoice::CreateNew);
  UpdateStartChoices();

  // Kept because btnHelpClick searches again at each click. The game and spell engine are looked
  // up once here, and their click handlers go by the two flags.
  lookup_ = lookup;
  gameExePath_ = FindGameProgram(lookup);
  gameLaunchAvailable_ = NamesExistingFile(gameExePath_);
  spellEnginePath_ = FindSpellEngine(lookup);
  spellCheckAvailable_ = NamesExistingFile(spellEnginePath_);
  view_.StateChanged();
}

// Sets the common button state first and then lets the step's own helper change it, so the switch
// has to come after the assignments. Next's enabled state is not reset here: step 0 turns it on,
// and on the text step it follows the two texts.
void TStoryWizard::ShowWizardStep(int step) {
  // The clamp also keeps the index into kSmallTitles within 0 to 6.
  wizardStep_ = std::clamp(step, 0, 6);
  buttons_.nextVisible = true;
  buttons_.closeEnabled = false;
  buttons_.okVisible = false;
  buttons_.backEnabled = wizardStep_ != 0;
  // The export step's Save shares the commit place; it shows there and nowhere else.
  buttons_.exportSaveVisible = wizardStep_ == 4;
  smallTitle_ = texts::kSmallTitles[wizardStep_];
  switch (wizardStep_) {
    case 0: UpdateStartChoices(); break;
    case 3: BuildPreview(); break;
    case 4: FillExportList(); break;
    case 5: PrepareImportStep(); break;
    case 6: FillDeleteList(); break;
    default: break;
  }
  view_.StateChanged();
}

// Runs on each entry to step 0, so after an import or a delete the choices follow the new list. An
// earlier choice such as export is not remembered: the choice goes back to editing, or to creating
// when the list is empty.
void TStoryWizard::UpdateStartChoices() {
  buttons_.closeEnabled = true;
  bool any = !storyList_.empty();
  editExistingEnabled_ = exportStoriesEnabled_ = deleteExistingEnabled_ = any;
  CheckStartChoice(any ? TStartChoice::EditExisting : TStartChoice::CreateNew);
  buttons_.nextEnabled = true;
}

// Acts only on a change. Choosing the current value again does nothing, so the selection repair in
// rbEditExistingClick runs just when editing becomes the choice.
void TStoryWizard::CheckStartChoice(TStartChoice choice) {
  if (startChoice_ == choice) return;
  startChoice_ = choice;
  if (choice == TStartChoice::EditExisting) rbEditExistingClick();
}

// A disabled choice is ignored and the old one stays. The view is told in both cases, so it can
// show the choice that really holds.
void TStoryWizard::SetStartChoice(TStartChoice choice) {
  bool enabled = true;
  if (choice == TStartChoice::EditExisting) enabled = editExistingEnabled_;
  if (choice == TStartChoice::ExportStories) enabled = exportStoriesEnabled_;
  if (choice == TStartChoice::DeleteExisting) enabled = deleteExistingEnabled_;
  if (enabled) CheckStartChoice(choice);
  view_.StateChanged();
}

void TStoryWizard::rbEditExistingClick() {
  if ((selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(storyList_.size())) && !storyList_.empty())
    selectedIndex_ = 0;
}

// An index outside the list leaves the selection alone, yet the click still switches the choice to
// editing when that is enabled.
void TStoryWizard::lbStoryListClick(int index) {
  if (index >= 0 && index < static_cast<int>(storyList_.size())) selectedIndex_ = index;
  if (editExistingEnabled_) CheckStartChoice(TStartChoice::EditExisting);
  view_.StateChanged();
}

// Fills the preview members, which btnOKClick later writes into the record. The list is not
// touched here, so going back from this step changes no story.
void TStoryWizard::BuildPreview() {
  headlinePreview_ = headlineText_;
  storyPreview_ = storyText_;
  // Choosing the existing photo leaves largePhoto_ null; an empty picture takes its place before
  // it is shared and scaled.
  if (!largePhoto_) largePhoto_ = std::make_shared<TPicture>();
  largePreview_ = largePhoto_;  // pictures are never changed in place, so sharing is a copy
  auto small = std::make_shared<TPicture>();
  std::vector<uint16_t> pixels(kSmallPhotoWords, 0);
  // The thumbnail is made from the large photo, not from smallPhoto_. It goes through 56 x 45
  // pixel words and back, the form a record stores, so the preview shows the picture at record
  // size.
  GraphicToPixels(largePhoto_.get(), kSmallPhotoWidth, kSmallPhotoHeight, pixels.data());
  PixelsToBitmap(*small, kSmallPhotoWidth, kSmallPhotoHeight, pixels.data());
  smallPreview_ = small;
  buttons_.nextVisible = false;
  buttons_.okVisible = true;
}

void TStoryWizard::FillExportList() {
  buttons_.nextVisible = false;
  buttons_.closeEnabled = false;
  buttons_.exportSaveEnabled = false;
  // One flag for each story, in list order and all off. Save therefore starts disabled until
  // SetExportChecked sets a flag.
  exportChecks_.assign(storyList_.size(), false);
}

void TStoryWizard::PrepareImportStep() {
  importList_.clear();
  importChecks_.clear();
  importEnabled_ = false;
  importFileName_.clear();
  buttons_.nextVisible = false;
  buttons_.okVisible = true;
  buttons_.closeEnabled = false;
}

void TStoryWizard::FillDeleteList() {
  buttons_.nextVisible = false;
  buttons_.closeEnabled = false;
  buttons_.okVisible = true;
  // The flags match storyList_ by index, so they are rebuilt each time the step opens.
  deleteChecks_.assign(storyList_.size(), false);
}

// Clicks on a hidden or disabled button are ignored. From step 0 the editor is filled or cleared
// before step 1 is shown; steps 1 and 2 just move on, and the later steps have no Next.
void TStoryWizard::btnNextClick() {
  if (!buttons_.nextVisible || !buttons_.nextEnabled) return;
  switch (wizardStep_) {
    case 1:
    case 2: ShowWizardStep(wizardStep_ + 1); return;
    case 0: break;
    default: return;
  }
  bool any = !storyList_.empty();
  if (startChoice_ == TStartChoice::EditExisting && any) {
    // The list's selection is kept valid, but never load a story that is not there.
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(storyList_.size())) selectedIndex_ = 0;
    LoadStoryIntoEditor();
    ShowWizardStep(1);
  } else if (startChoice_ == TStartChoice::CreateNew || startChoice_ == TStartChoice::EditExisting) {
    // Editing with an empty list also lands here and starts a new story.
    ClearEditor();
    ShowWizardStep(1);
  } else if (startChoice_ == TStartChoice::ExportStories) {
    ShowWizardStep(4);
  } else if (startChoice_ == TStartChoice::ImportStories) {
    ShowWizardStep(5);
  } else if (startChoice_ == TStartChoice::DeleteExisting) {
    ShowWizardStep(6);
  } else {
    ShowWizardStep(0);
  }
}

void TStoryWizard::btnBackClick() {
  if (!buttons_.backEnabled) return;
  // The editing steps go back one at a time; export, import and delete each branch off step 0 and
  // return straight to it.
  if (wizardStep_ >= 1 && wizardStep_ <= 3)
    ShowWizardStep(wizardStep_ - 1);
  else if (wizardStep_ >= 4)
    ShowWizardStep(0);
}

// Needs a valid selectedIndex_, which btnNextClick makes sure of. The texts go to the view only;
// headlineText_ and storyText_ change when the view reports them through TextChanged.
void TStoryWizard::LoadStoryIntoEditor() {
  const TStoryRecord& record = storyList_[static_cast<size_t>(selectedIndex_)].story->Record();
  view_.SetHeadlineText(CharArrayToString(record.Headline, kHeadlineLimit));
  view_.SetStoryText(CharArrayToString(record.Story, kStoryLimit));
  UpdateNextFromTexts();
  if (HasOwnPhoto(record)) {
    // Without the flag, checking the import choice would run rbImportPhotoClick, which loads the
    // last photo file or asks for one. Here only the choice should change, as the pictures come
    // from the record below.
    suppressPhotoClick_ = true;
    CheckPhotoChoice(TPhotoChoice::ImportPhoto);
    suppressPhotoClick_ = false;
  }
  auto large = std::make_shared<TPicture>();
  PixelsToBitmap(*large, kLargePhotoWidth, kLargePhotoHeight, record.LargePhoto);
  auto small = std::make_shared<TPicture>();
  PixelsToBitmap(*small, kSmallPhotoWidth, kSmallPhotoHeight, record.SmallPhoto);
  largePhoto_ = large;
  smallPhoto_ = small;
  // Tells btnOKClick which story to overwrite.
  editedStoryIndex_ = selectedIndex_;
}

void TStoryWizard::ClearEditor() {
  view_.SetHeadlineText("");
  view_.SetStoryText("");
  photoFile_.clear();
  largePhoto_ = std::make_shared<TPicture>();
  smallPhoto_ = std::make_shared<TPicture>();
  // A negative index makes btnOKClick add a new story instead of overwriting one.
  editedStoryIndex_ = -1;
  buttons_.nextEnabled = false;
}

void TStoryWizard::UpdateNextFromTexts() { buttons_.nextEnabled = !headlineText_.empty() && !storyText_.empty(); }

// Shared by both text fields. An overlong text is cut and sent back to the view, so the control
// and the stored copy agree, and the counter is worked out after the cut.
void TStoryWizard::TextChanged(bool headline, const std::string& text) {
  std::string& stored = headline ? headlineText_ : storyText_;
  int limit = headline ? kHeadlineLimit : kStoryLimit;
  stored = text;
  UpdateNextFromTexts();
  if (CountCharacters(stored) > limit) {
    stored = CutText(stored, limit);
    if (headline)
      view_.SetHeadlineText(stored);
    else
      view_.SetStoryText(stored);
  }
  if (headline)
    headlineCounter_ = Counter(limit, headlineText_, texts::kHeadlineLeft);
  else
    storyCounter_ = Counter(limit, storyText_, texts::kStoryLeft);
  view_.StateChanged();
}

void TStoryWizard::edtHeadlineTextChange(const std::string& text) { TextChanged(true, text); }
void TStoryWizard::memStoryChange(const std::string& text) { TextChanged(false, text); }

// Gives false only when switching to the import choice tried to load a file and failed.
bool TStoryWizard::CheckPhotoChoice(TPhotoChoice choice) {
  if (photoChoice_ == choice) return true;
  // Set before the handlers run, because LoadPhotoFile calls back into this method. The nested
  // call then finds the choice already made and returns true, which ends the recursion.
  photoChoice_ = choice;
  if (choice == TPhotoChoice::ExistingPhoto) rbExistingPhotoClick();
  return choice != TPhotoChoice::ImportPhoto || rbImportPhotoClick();
}

void TStoryWizard::SetPhotoChoice(TPhotoChoice choice) {
  CheckPhotoChoice(choice);
  view_.StateChanged();
}

// Loads the remembered file if it still exists, otherwise asks for one. A cancelled dialog still
// counts as success, so the import choice stays.
bool TStoryWizard::rbImportPhotoClick() {
  if (suppressPhotoClick_) return true;
  if (NamesExistingFile(photoFile_)) return LoadPhotoFile();
  btnLoadPhotoClick();
  return true;
}

void TStoryWizard::btnLoadPhotoClick() {
  std::optional<std::string> file = view_.AskPhotoFile();
  // Cancelling keeps the former file name and pictures.
  if (!file) return;
  photoFile_ = *file;
  LoadPhotoFile();
  view_.StateChanged();
}

bool TStoryWizard::LoadPhotoFile() {
  // Checking the import choice may already have loaded this file; a failure there ends this load too, so
  // the player sees its message once.
  if (!CheckPhotoChoice(TPhotoChoice::ImportPhoto)) return false;
  auto picture = std::make_shared<TPicture>();
  std::string error = LoadPictureFile(photoFile_, *picture);
  if (!error.empty()) {
    view_.ShowError(error);  // the images keep what they showed
    return false;
  }
  // Both members share the full picture; scaling waits until BuildPreview and btnOKClick. A new
  // object replaces the old one because largePreview_ may still share that.
  largePhoto_ = picture;
  smallPhoto_ = picture;
  return true;
}

void TStoryWizard::rbExistingPhotoClick() {
  largePhoto_.reset();
  smallPhoto_.reset();
}

// Commits the current step to the list in memory; the user-content file changes only in
// SaveAllStories. Steps other than 3, 5 and 6 leave without any change.
void TStoryWizard::btnOKClick() {
  if (!buttons_.okVisible) return;
  if (wizardStep_ == 3) {
    // An index past the end counts as a new story, so the lookup below is always in range.
    bool isNew = editedStoryIndex_ < 0 || editedStoryIndex_ >= static_cast<int>(storyList_.size());
    std::unique_ptr<TStory> created;
    TStory* story;
    if (isNew) {
      created = TStory::Create();
      story = created.get();
    } else {
      story = storyList_[static_cast<size_t>(editedStoryIndex_)].story.get();
    }
    TStoryRecord& record = story->Record();
    StringToCharArray(headlineText_, record.Headline, kHeadlineLimit);
    StringToCharArray(storyText_, record.Story, kStoryLimit);
    // Writes the previews, so the record gets the pictures shown on step 3.
    GraphicToPixels(largePreview_.get(), kLargePhotoWidth, kLargePhotoHeight, record.LargePhoto);
    GraphicToPixels(smallPreview_.get(), kSmallPhotoWidth, kSmallPhotoHeight, record.SmallPhoto);
    // Read back from the record, so the list shows the headline as stored, up to its first NUL and
    // within the limit.
    std::string text = CharArrayToString(record.Headline, kHeadlineLimit);
    if (isNew)
      storyList_.push_back(TStoryItem{text, std::move(created)});
    else
      storyList_[static_cast<size_t>(editedStoryIndex_)].text = text;
  } else if (wizardStep_ == 5) {
    // Checked stories move to the end of the list with their ownership; the clear below destroys
    // the others.
    for (size_t i = 0; i < importList_.size(); ++i)
      if (importChecks_[i]) storyList_.push_back(std::move(importList_[i]));
    importList_.clear();
    importChecks_.clear();
  } else if (wizardStep_ == 6) {
    int removedBefore = 0;
    bool selectedRemoved = false;
    // Goes from the last index down, so an erase does not shift the entries still to be visited.
    for (int i = static_cast<int>(deleteChecks_.size()) - 1; i >= 0; --i) {
      if (!deleteChecks_[static_cast<size_t>(i)] || i >= static_cast<int>(storyList_.size())) continue;
      storyList_.erase(storyList_.begin() + i);
      // With story 4 selected and 1 and 3 deleted, removedBefore is 2 and the selection becomes 2,
      // the same story at its new place.
      if (i < selectedIndex_) ++removedBefore;
      if (i == selectedIndex_) selectedRemoved = true;
    }
    // Keep the selection on the same story, or on the first when it went.
    if (selectedRemoved || selectedIndex_ < 0)
      selectedIndex_ = storyList_.empty() ? -1 : 0;
    else
      selectedIndex_ -= removedBefore;
    deleteChecks_.assign(storyList_.size(), false);
  } else {
    return;
  }
  // Indexes may have shifted, so the old edit target must not outlive the commit.
  editedStoryIndex_ = -1;
  ShowWizardStep(0);
}

void TStoryWizard::SetExportChecked(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(exportChecks_.size())) return;
  exportChecks_[static_cast<size_t>(index)] = checked;
  // Searches all flags again, so unticking the last story disables Save.
  buttons_.exportSaveEnabled = std::find(exportChecks_.begin(), exportChecks_.end(), true) != exportChecks_.end();
  view_.StateChanged();
}

void TStoryWizard::SetImportChecked(int index, bool checked) {
  if (!importEnabled_ || index < 0 || index >= static_cast<int>(importChecks_.size())) return;
  importChecks_[static_cast<size_t>(index)] = checked;
  view_.StateChanged();
}

void TStoryWizard::SetDeleteChecked(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(deleteChecks_.size())) return;
  deleteChecks_[static_cast<size_t>(index)] = checked;
  view_.StateChanged();
}

// Three kinds of result: empty to go ahead, "cancel" when the player declines to replace the file,
// and otherwise a message to show.
std::string TStoryWizard::ConfirmOverwrite(const std::string& path) {
  // The plain comparison also refuses the user-content name when no such file exists, where
  // IsSameFile cannot match.
  if (IsSameFile(path, userContentFile_) || path == userContentFile_) return texts::kExportOverUserContent;
  if (NamesExistingFile(path) && !view_.AskYesNo(texts::kReplaceTitle, texts::kReplaceQuestion)) return "cancel";
  return {};
}

void TStoryWizard::btnExportSaveClick() {
  if (wizardStep_ != 4 || !buttons_.exportSaveEnabled) return;
  // Dismissing the dialog gives no path and ends at step 0, while a refusal or failed write
  // returns early and keeps the step with its ticks.
  std::optional<std::string> path = view_.AskSaveStorySet(userContentFolder_);
  if (path) {
    std::string refused = ConfirmOverwrite(*path);
    if (refused == "cancel") return;  // stay on the step to choose another name
    if (!refused.empty()) {
      view_.ShowError(refused);
      return;
    }
    std::vector<const TStory*> chosen;
    for (size_t i = 0; i < exportChecks_.size() && i < storyList_.size(); ++i)
      if (exportChecks_[i]) chosen.push_back(storyList_[i].story.get());
    // Without a keep range the exported file holds just the chosen records.
    std::string error = WriteStoryFile(*path, chosen);
    if (!error.empty()) {
      view_.ShowError(error);
      return;
    }
    view_.ShowMessage(texts::kExportSaved);
  }
  ShowWizardStep(0);
}

void TStoryWizard::ReportCap(const TStoryFileResult& result) {
  if (result.capped)
    view_.ShowError(texts::kCappedPrefix + std::to_string(kMaxStoriesPerFile) + texts::kCappedSuffix);
}

void TStoryWizard::btnLoadImportsClick() {
  if (wizardStep_ != 5) return;
  std::optional<std::string> path = view_.AskOpenStorySet(userContentFolder_);
  if (!path) return;
  // The old list goes before the new file is read, so a failed load does not leave stories from
  // another file under the new name.
  importList_.clear();
  importChecks_.clear();
  importEnabled_ = true;
  importFileName_ = *path;
  TStoryFileResult result = ReadStoryFile(*path);
  // A file that is no story set (a picture under another name, an empty file) lists nothing and says so.
  const char* why = nullptr;
  if (result.error.empty()) {
    // A tail refuses the whole file even when whole records precede it: 3 * 49884 + 10 bytes list
    // nothing. A read error leaves why null, so the records read before it are listed.
    if (result.fileSize == 0) why = texts::kEmptyStoryFile;
    else if (result.tailBytes != 0) why = texts::kNoWholeRecords;
    else if (result.plausibleRecords == 0) why = texts::kNoPlausibleRecord;
  }
  if (!why)
    for (TStoryItem& item : result.items) importList_.push_back(std::move(item));
  importChecks_.assign(importList_.size(), false);
  view_.StateChanged();
  if (!result.error.empty()) view_.ShowError(result.error);
  if (why) view_.ShowError("\"" + *path + "\"" + texts::kNoStoriesInFile + why);
  if (!why) ReportCap(result);
}

// True means the caller may go on, which includes answering No to the question; false means a
// wanted save did not happen.
bool TStoryWizard::SaveAllStories() {
  if (!view_.AskYesNo(texts::kSaveTitle, texts::kSaveQuestion)) return true;
  if (userContentIncomplete_) {
    view_.ShowError(texts::kUserContentNotReplaced);
    return false;
  }
  std::vector<const TStory*> all;
  for (const TStoryItem& item : storyList_) all.push_back(item.story.get());
  // If one story was added to 2000 shown ones, the kept bytes are read at 99768000 and land at
  // 99817884. That is why keptFrom_ moves after a successful write while keptLength_ stays.
  std::string error = WriteStoryFile(userContentFile_, all, keptFrom_, keptLength_);
  if (!error.empty()) {
    view_.ShowError(error);
    return false;
  }
  // The kept bytes now follow the records just written.
  keptFrom_ = all.size() * kStoryRecordSize;
  return true;
}

bool TStoryWizard::lblSaveAndLaunchClick() {
  if (!gameLaunchAvailable_) return false;
  if (!SaveAllStories()) return false;  // keep the editor open so the stories are not lost
  // Comes after the save, so the game starts with the new file in place.
  LaunchDetached({gameExePath_}, FolderOf(gameExePath_));
  return true;
}

void TStoryWizard::btnHelpClick() {
  // The viewer is looked for at each click, so one installed while the editor runs is found.
  std::string viewer = FindHelpViewer(lookup_);
  if (viewer.empty() || !LaunchDetached({viewer, lookup_.editorFolder + texts::kHelpFileName}, ""))
    view_.ShowError(texts::kHelpViewerMissing);
}

void TStoryWizard::btnSpellCheckClick(ISpellDialog& dialog) {
  if (!spellCheckAvailable_ || wizardStep_ != 1) return;
  // A running engine is reused between checks; one that has stopped is replaced by a new client.
  if (!spell_ || !spell_->Running()) {
    spell_ = std::make_unique<TSpellClient>();
    if (!spell_->Start(spellEnginePath_)) {
      view_.ShowError(texts::kSpellStartFailed);
      return;
    }
  }
  // The headline first, without the finish message; then the story, which ends with it.
  if (!headlineText_.empty()) {
    TSpellCheckResult r = SpellCheckText(*spell_, headlineText_, dialog);
    // Comes before the failure and cancel tests, so text changed up to that point still reaches
    // the view.
    if (r.text != headlineText_) view_.SetHeadlineText(r.text);
    if (r.engineFailed) {
      view_.ShowError(texts::kSpellStopped);
      return;
    }
    if (r.cancelled) return;
  }
  if (!storyText_.empty()) {
    TSpellCheckResult r = SpellCheckText(*spell_, storyText_, dialog);
    if (r.text != storyText_) view_.SetStoryText(r.text);
    if (r.engineFailed) {
      view_.ShowError(texts::kSpellStopped);
      return;
    }
    if (r.cancelled) return;
    // Reached only when the story is not empty and its check ran to the end.
    view_.ShowMessage(texts::kSpellComplete);
  }
}

}  // namespace inkforge
