// The editor's one working window: the title area, the seven step panels and the button bar, over the
// wizard logic of TStoryWizard.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "editor/core/app_paths.h"
#include "editor/core/story_wizard.h"
#include "editor/core/wizard_view.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace inkforge {

class TClickableLabel;

struct TEditorSetup {
  std::string documentsFolder;  // the user-content folder is made below it
  TAppPathsLookup lookup;
  bool showSplash = true;
  int ignoreInputMs = 2000;  // the window ignores input this long after it is made
};

class TfrmMain : public QWidget, public IWizardView {
 public:
  explicit TfrmMain(const TEditorSetup& setup, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Splash, folders, the user-content file and the look-ups; then the window shows at step 0.
  void FormCreate();

  TStoryWizard& Wizard() { return wizard_; }
  void SetAboutBox(QWidget* about) { about_ = about; }

  // IWizardView.
  void StateChanged() override;
  void SetHeadlineText(const std::string& text) override;
  void SetStoryText(const std::string& text) override;
  std::optional<std::string> AskPhotoFile() override;
  std::optional<std::string> AskSaveStorySet(const std::string& folder) override;
  std::optional<std::string> AskOpenStorySet(const std::string& folder) override;
  bool AskYesNo(const std::string& title, const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The window takes the keyboard when it appears: without a window manager nothing else gives it.
  void showEvent(QShowEvent* event) override;
  // Enter that no control took: the focused button, else Next, the window's default button.
  void keyPressEvent(QKeyEvent* event) override;
  // The step's commit button that is not hidden: Next, OK or the export's Save.
  QPushButton* CommitButton() const;

 private:
  void BuildTitle();
  void BuildPanels();
  void BuildButtons();
  void btnCloseClick();
  void btnHelpClick();
  void btnAboutClick();
  void LaunchClick();
  void Leave();
  void SyncList(QListWidget* list, const std::vector<std::string>& texts, const std::vector<bool>* checks);
  void SyncPicture(QLabel* label, const TPictureRef& picture, TPictureRef& shown);

  TEditorSetup setup_;
  TStoryWizard wizard_;
  QWidget* about_ = nullptr;
  bool leaving_ = false;
  bool syncing_ = false;      // widgets being set from the wizard: their signals are not events
  bool settingText_ = false;  // a memo being set by the program
  int shownStep_ = -1;        // the step the widgets show

  QLabel* lblSmallTitle_ = nullptr;
  TClickableLabel* imgLogo_ = nullptr;
  TClickableLabel* lblSaveAndLaunch_ = nullptr;
  std::array<QWidget*, 7> panels_{};
  QPushButton *btnHelp_ = nullptr, *btnAbout_ = nullptr, *btnClose_ = nullptr, *btnBack_ = nullptr;
  QPushButton *btnNext_ = nullptr, *btnOK_ = nullptr, *btnExportSave_ = nullptr;
  QRadioButton *rbEditExisting_ = nullptr, *rbCreateNew_ = nullptr, *rbImportStories_ = nullptr;
  QRadioButton *rbExportStories_ = nullptr, *rbDeleteExisting_ = nullptr;
  QButtonGroup* startGroup_ = nullptr;
  QListWidget *lbStoryList_ = nullptr, *lbExportStories_ = nullptr, *lbImportStories_ = nullptr;
  QListWidget* lbDeleteStories_ = nullptr;
  QLabel *lblNumCharsHeadline_ = nullptr, *lblNumCharsStory_ = nullptr;
  QPlainTextEdit *edtHeadlineText_ = nullptr, *memStory_ = nullptr;
  QPushButton* btnSpellCheck_ = nullptr;
  QRadioButton *rbImportPhoto_ = nullptr, *rbExistingPhoto_ = nullptr;
  QLineEdit* edtPhotoFile_ = nullptr;
  QPushButton* btnLoadPhoto_ = nullptr;
  QLabel *imgLargePhoto_ = nullptr, *imgSmallPhoto_ = nullptr;
  QLabel *lblHeadlinePreview_ = nullptr, *lblStoryPreview_ = nullptr;
  QLabel *imgLargePreview_ = nullptr, *imgSmallPreview_ = nullptr;
  QPushButton* btnLoadImports_ = nullptr;
  QLabel* lblImportFileName_ = nullptr;
  TPictureRef shownLarge_, shownSmall_, shownLargePreview_, shownSmallPreview_;
};

}  // namespace inkforge
