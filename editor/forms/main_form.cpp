// The editor's main window: widgets placed as the wizard's design gives them, events forwarded to the
// wizard, and the wizard's state mirrored back into the widgets.
#include "editor/forms/main_form.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include "editor/core/wizard_texts.h"
#include "editor/forms/clickable_label.h"
#include "editor/forms/pictures.h"
#include "editor/forms/qt_text.h"
#include "editor/forms/spell_dialog.h"
#include "editor/forms/splash_form.h"

namespace inkforge {

namespace {

// Builds the widgets once and then works as a loop: a signal calls the wizard, and StateChanged
// copies the wizard's whole state back into the widgets. Two flags keep that copying from being
// taken for input: syncing_ for lists and choices, settingText_ for the two memos. FormCreate has
// to follow the constructor, as it loads the stories and shows the first state. The close button,
// the launch link and the close box all go through a save in the wizard, and the window stays open
// when that fails.
constexpr int kTitleHeight = 89;
constexpr int kPanelHeight = 367;
// Title, panel and button bar are stacked without a gap: 89 + 367 = 456 = 498 - 42. Changing one
// height means changing the others.
constexpr int kButtonTop = 498 - 42;
constexpr int kCommitLeft = 568;

QFont BaseFont() { return QFont("Liberation Sans", 8); }
QFont BoldFont() {
  QFont f = BaseFont();
  f.setBold(true);
  return f;
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, bool bold = true) {
  auto* label = new QLabel(Q(text), parent);
  label->setFont(bold ? BoldFont() : BaseFont());
  label->move(x, y);
  // Comes after the font is set, since the size is worked out from the text in that font.
  label->adjustSize();
  return label;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* text, int x, int y) {
  auto* rb = new QRadioButton(Q(text), parent);
  rb->setObjectName(name);
  rb->setFont(BoldFont());
  rb->move(x, y);
  rb->adjustSize();
  return rb;
}

QListWidget* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(BaseFont());
  list->setGeometry(x, y, w, h);
  return list;
}

// A photo frame: the placeholder picture with the photo image over it, both stretched to the frame.
QLabel* MakePhotoFrame(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Leaves two pixels on each side for the border: a 165 x 132 picture gets a 169 x 136 frame and
  // sits at (2, 2) in it.
  frame->setGeometry(x, y, w + 4, h + 4);
  auto* placeholder = new QLabel(frame);
  placeholder->setGeometry(2, 2, w, h);
  placeholder->setPixmap(PhotoPlaceholder(w, h));
  // Made after the placeholder, so it lies on top of it. It starts hidden, and SyncPicture shows
  // it once there is a picture to draw.
  auto* image = new QLabel(frame);
  image->setObjectName(name);
  image->setGeometry(2, 2, w, h);
  image->setScaledContents(true);
  image->hide();
  return image;
}

// The headline memo shows one line, the caret's. The memo scrolls by lines and keeps its scroll position
// when the text shrinks, so a headline cut back from two lines to one would leave it scrolled to a line
// that is gone, showing nothing; it is put on the caret's line after every change and caret move.
void ShowCaretLine(QPlainTextEdit* memo) {
  QTextCursor cursor = memo->textCursor();
  QTextBlock block = cursor.block();
  int line = 0;
  // A block that has not been laid out yet has no lines; line then stays 0 and the block's first
  // line is shown.
  if (QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0)
    line = std::max(0, layout->lineForTextPosition(cursor.positionInBlock()).lineNumber());
  // The scroll bar counts wrapped lines, not paragraphs. If the first paragraph fills two lines
  // and the caret is on the second line of the next one, the value is 2 + 1 = 3.
  memo->verticalScrollBar()->setValue(block.firstLineNumber() + line);
}

// Keeps the order, so a row number in a list widget is also the index of the story in the wizard's
// vector.
std::vector<std::string> Texts(const std::vector<TStoryItem>& items) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const TStoryItem& item : items) out.push_back(item.text);
  return out;
}

}  // namespace

// The wizard receives this window as its view before the widgets exist. StateChanged touches
// widgets from all three Build methods, so it must not run until they have finished.
TfrmMain::TfrmMain(const TEditorSetup& setup, QWidget* parent)
    : QWidget(parent), setup_(setup), wizard_(*this) {
  setObjectName("frmMain");
  setWindowTitle(Q(texts::kCaption));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(656, 498);
  setFont(BaseFont());
  BuildTitle();
  BuildPanels();
  BuildButtons();
  // The window ignores input for a while after it is made (during the splash).
  if (setup_.ignoreInputMs > 0) {
    setEnabled(false);
    // The time runs from construction, so a splash shown meanwhile uses it up. Passing this as the
    // context drops the timer if the window is destroyed first.
    QTimer::singleShot(setup_.ignoreInputMs, this, [this] { setEnabled(true); });
  }
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildTitle() {
  auto* title = new QWidget(this);
  title->setObjectName("pnlTitle");
  title->setGeometry(0, 0, 656, kTitleHeight);
  title->setAutoFillBackground(true);
  QPalette pal = title->palette();
  pal.setColor(QPalette::Window, Qt::white);
  title->setPalette(pal);
  auto* large = new QLabel("My Stories", title);
  large->setObjectName("lblLargeTitle");
  large->setFont(QFont("DejaVu Sans", 24, QFont::Bold));
  large->move(16, 8);
  large->adjustSize();
  lblSmallTitle_ = new QLabel(title);
  lblSmallTitle_->setObjectName("lblSmallTitle");
  lblSmallTitle_->setFont(QFont("DejaVu Sans", 10));
  lblSmallTitle_->setGeometry(16, 64, 625, 17);
  lblSmallTitle_->setWordWrap(true);
  imgLogo_ = new TClickableLabel(title);
  imgLogo_->setObjectName("imgLogo");
  imgLogo_->setGeometry(484, 0, 170, 49);
  imgLogo_->setPixmap(GameLogo(170, 49));
  imgLogo_->setCursor(Qt::PointingHandCursor);
  // Logo and link share LaunchClick, which itself checks whether the game can be launched.
  imgLogo_->onClick = [this] { LaunchClick(); };
  // A label shows "&" as it is; the design's "&&" is one "&".
  lblSaveAndLaunch_ = new TClickableLabel("Save Stories & Launch The Game!", title);
  lblSaveAndLaunch_->setObjectName("lblSaveAndLaunch");
  // Our stand-in face runs wider than the design's; a slightly narrower cut keeps the link inside the
  // window at its place.
  QFont link = BaseFont();
  link.setStretch(90);
  link.setUnderline(true);
  lblSaveAndLaunch_->setFont(link);
  lblSaveAndLaunch_->setStyleSheet("color: blue");
  lblSaveAndLaunch_->move(488, 48);
  lblSaveAndLaunch_->adjustSize();
  lblSaveAndLaunch_->setCursor(Qt::PointingHandCursor);
  lblSaveAndLaunch_->onClick = [this] { LaunchClick(); };
}

void TfrmMain::BuildPanels() {
  const char* names[7] = {"pnlStart", "pnlStoryEdit", "pnlImageAdd", "pnlFinalize", "pnlExport", "pnlImport",
                          "pnlDelete"};
  // The index is the step number. The panels lie on the same spot and start hidden; StateChanged
  // shows the one for the current step.
  for (int i = 0; i < 7; ++i) {
    panels_[i] = new QWidget(this);
    panels_[i]->setObjectName(names[i]);
    panels_[i]->setGeometry(0, kTitleHeight, 656, kPanelHeight);
    panels_[i]->hide();
  }

  // Step 0.
  QWidget* p = panels_[0];
  rbEditExisting_ = MakeRadio(p, "rbEditExisting", "Choose an existing story:", 24, 16);
  lbStoryList_ = MakeList(p, "lbStoryList", 40, 40, 577, 241);
  MakeLabel(p, "Or", 16, 288);
  rbCreateNew_ = MakeRadio(p, "rbCreateNew", "Create a new story!", 24, 304);
  rbImportStories_ = MakeRadio(p, "rbImportStories", "Import or", 24, 336);
  rbExportStories_ = MakeRadio(p, "rbExportStories", "Export Stories for Sharing,   Or", 104, 336);
  rbDeleteExisting_ = MakeRadio(p, "rbDeleteExisting", "Delete Existing Stories.", 312, 336);
  startGroup_ = new QButtonGroup(this);
  const std::pair<QRadioButton*, TStartChoice> choices[] = {
      {rbEditExisting_, TStartChoice::EditExisting},     {rbCreateNew_, TStartChoice::CreateNew},
      {rbImportStories_, TStartChoice::ImportStories},   {rbExportStories_, TStartChoice::ExportStories},
      {rbDeleteExisting_, TStartChoice::DeleteExisting},
  };
  // The choice is copied into c because C++17 does not let a lambda capture a structured binding
  // directly, and because the array is gone once this method returns.
  for (auto [rb, choice] : choices) {
    startGroup_->addButton(rb);
    // Qt sends clicked for the player's clicks but not for setChecked, so mirroring the choice in
    // StateChanged does not come back through here.
    connect(rb, &QRadioButton::clicked, this, [this, c = choice] {
      if (!syncing_) wizard_.SetStartChoice(c);
    });
  }
  // Matches the choice the wizard starts with.
  rbEditExisting_->setChecked(true);
  // Needed besides currentRowChanged, which stays silent when the player clicks the row that is
  // already current. A click on another row sends both signals, so the wizard may be told the same
  // row twice.
  connect(lbStoryList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!syncing_) wizard_.lbStoryListClick(lbStoryList_->row(item));
  });
  // Catches moves made with the keyboard. Clearing the list reports row -1, which is not a story
  // and is dropped.
  connect(lbStoryList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!syncing_ && row >= 0) wizard_.lbStoryListClick(row);
  });

  // Step 1.
  p = panels_[1];
  MakeLabel(p, "My Headline", 24, 16);
  lblNumCharsHeadline_ = new QLabel(p);
  lblNumCharsHeadline_->setObjectName("lblNumCharsHeadline");
  lblNumCharsHeadline_->setGeometry(488, 16, 137, 14);
  lblNumCharsHeadline_->setAlignment(Qt::AlignRight);
  edtHeadlineText_ = new QPlainTextEdit(p);
  edtHeadlineText_->setObjectName("edtHeadlineText");
  edtHeadlineText_->setGeometry(32, 32, 593, 28);
  edtHeadlineText_->setFont(QFont("Liberation Sans", 12));
  edtHeadlineText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edtHeadlineText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edtHeadlineText_->setTabChangesFocus(true);  // Tab goes on to the story, as in any form; no tab characters
  auto showCaretLine = [this] { ShowCaretLine(edtHeadlineText_); };
  connect(edtHeadlineText_, &QPlainTextEdit::cursorPositionChanged, this, showCaretLine);
  // Not held back by settingText_, since a headline put in by SetHeadlineText needs the scrolling
  // too.
  connect(edtHeadlineText_, &QPlainTextEdit::textChanged, this, showCaretLine);
  MakeLabel(p, "My Story", 24, 72);
  lblNumCharsStory_ = new QLabel(p);
  lblNumCharsStory_->setObjectName("lblNumCharsStory");
  lblNumCharsStory_->setGeometry(488, 72, 137, 14);
  lblNumCharsStory_->setAlignment(Qt::AlignRight);
  memStory_ = new QPlainTextEdit(p);
  memStory_->setObjectName("memStory");
  memStory_->setGeometry(32, 88, 593, 233);
  memStory_->setTabChangesFocus(true);
  btnSpellCheck_ = new QPushButton("&Spell Check", p);
  btnSpellCheck_->setObjectName("btnSpellCheck");
  btnSpellCheck_->setGeometry(520, 328, 107, 25);
  btnSpellCheck_->hide();
  // SetMemo makes the editor send this signal as well. The flag suppresses it there, and
  // SetHeadlineText then reports the finished text once.
  connect(edtHeadlineText_, &QPlainTextEdit::textChanged, this, [this] {
    if (!settingText_) wizard_.edtHeadlineTextChange(ToStored(edtHeadlineText_->toPlainText()));
  });
  connect(memStory_, &QPlainTextEdit::textChanged, this, [this] {
    if (!settingText_) wizard_.memStoryChange(ToStored(memStory_->toPlainText()));
  });
  connect(btnSpellCheck_, &QPushButton::clicked, this, [this] {
    // The dialog lives on the stack for this one click, so the wizard must not keep a reference to
    // it after the call.
    TSpellDialog dialog(this);
    wizard_.btnSpellCheckClick(dialog);
  });

  // Step 2.
  p = panels_[2];
  rbImportPhoto_ = MakeRadio(p, "rbImportPhoto", "Import a photo to use with my story:", 24, 16);
  edtPhotoFile_ = new QLineEdit(p);
  edtPhotoFile_->setObjectName("edtPhotoFile");
  edtPhotoFile_->setGeometry(32, 40, 553, 21);
  // The field just displays the path held by the wizard; the player changes it through the dialog
  // behind the button.
  edtPhotoFile_->setEnabled(false);
  btnLoadPhoto_ = new QPushButton("...", p);
  btnLoadPhoto_->setObjectName("btnLoadPhoto");
  btnLoadPhoto_->setGeometry(592, 40, 25, 25);
  MakeLabel(p, "Large Photo Preview", 136, 112);
  imgLargePhoto_ = MakePhotoFrame(p, "imgLargePhoto", 120, 136, 165, 132);
  MakeLabel(p, "Small Photo Preview", 368, 112);
  imgSmallPhoto_ = MakePhotoFrame(p, "imgSmallPhoto", 400, 136, 56, 45);
  MakeLabel(p, "Or", 24, 296);
  rbExistingPhoto_ = MakeRadio(p, "rbExistingPhoto", "Use a game-supplied photo.", 32, 320);
  auto* photoGroup = new QButtonGroup(this);
  photoGroup->addButton(rbImportPhoto_);
  photoGroup->addButton(rbExistingPhoto_);
  // Matches the photo choice the wizard starts with.
  rbExistingPhoto_->setChecked(true);
  connect(rbImportPhoto_, &QRadioButton::clicked, this, [this] {
    if (!syncing_) wizard_.SetPhotoChoice(TPhotoChoice::ImportPhoto);
  });
  connect(rbExistingPhoto_, &QRadioButton::clicked, this, [this] {
    if (!syncing_) wizard_.SetPhotoChoice(TPhotoChoice::ExistingPhoto);
  });
  connect(btnLoadPhoto_, &QPushButton::clicked, this, [this] { wizard_.btnLoadPhotoClick(); });

  // Step 3.
  p = panels_[3];
  lblHeadlinePreview_ = new QLabel(p);
  lblHeadlinePreview_->setObjectName("lblHeadlinePreview");
  lblHeadlinePreview_->setGeometry(40, 24, 577, 41);
  lblHeadlinePreview_->setFont(QFont("Liberation Sans", 12, QFont::Bold));
  lblHeadlinePreview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without this QLabel would guess the format, and a headline containing tags such as <b> could
  // be shown as rich text instead of as typed.
  lblHeadlinePreview_->setTextFormat(Qt::PlainText);
  lblStoryPreview_ = new QLabel(p);
  lblStoryPreview_->setObjectName("lblStoryPreview");
  lblStoryPreview_->setGeometry(40, 72, 585, 129);
  lblStoryPreview_->setWordWrap(true);
  lblStoryPreview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblStoryPreview_->setTextFormat(Qt::PlainText);
  // The same picture sizes as in step 2, so the review shows the photo just as it was previewed
  // there.
  imgLargePreview_ = MakePhotoFrame(p, "imgLargePreview", 56, 216, 165, 132);
  imgSmallPreview_ = MakePhotoFrame(p, "imgSmallPreview", 248, 216, 56, 45);

  // Step 4.
  p = panels_[4];
  MakeLabel(p, "Click the Checkbox next to the stories you wish to share:", 40, 16);
  lbExportStories_ = MakeList(p, "lbExportStories", 40, 40, 577, 273);
  MakeLabel(p, "And click Save to export your stories!", 32, 328);
  // This signal also fires when SyncList adds rows or sets check marks. Without the syncing_ test
  // those changes would be sent back to the wizard as clicks.
  connect(lbExportStories_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!syncing_) wizard_.SetExportChecked(lbExportStories_->row(item), item->checkState() == Qt::Checked);
  });

  // Step 5.
  p = panels_[5];
  MakeLabel(p, "Choose a file to import from:", 40, 16);
  btnLoadImports_ = new QPushButton("&Load...", p);
  btnLoadImports_->setObjectName("btnLoadImports");
  btnLoadImports_->setGeometry(40, 40, 75, 25);
  lblImportFileName_ = new QLabel(p);
  lblImportFileName_->setObjectName("lblImportFileName");
  lblImportFileName_->setGeometry(124, 46, 490, 14);
  MakeLabel(p, "And then click the Checkbox next to the stories you wish to import:", 40, 72);
  lbImportStories_ = MakeList(p, "lbImportStories", 40, 96, 577, 233);
  // StateChanged enables the list once the wizard says that it may be used.
  lbImportStories_->setEnabled(false);
  MakeLabel(p, "And click OK to import the stories!", 40, 340);
  connect(btnLoadImports_, &QPushButton::clicked, this, [this] { wizard_.btnLoadImportsClick(); });
  connect(lbImportStories_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!syncing_) wizard_.SetImportChecked(lbImportStories_->row(item), item->checkState() == Qt::Checked);
  });

  // Step 6.
  p = panels_[6];
  MakeLabel(p, "Click the Checkbox next to the stories you wish to delete:", 32, 16);
  lbDeleteStories_ = MakeList(p, "lbDeleteStories", 40, 40, 577, 265);
  MakeLabel(p, "And then click OK to delete them.", 32, 328);
  connect(lbDeleteStories_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!syncing_) wizard_.SetDeleteChecked(lbDeleteStories_->row(item), item->checkState() == Qt::Checked);
  });
}

void TfrmMain::BuildButtons() {
  auto* bar = new QWidget(this);
  bar->setObjectName("pnlButtons");
  bar->setGeometry(0, kButtonTop, 656, 42);
  auto make = [&](const char* name, const char* caption, int left, int width) {
    auto* b = new QPushButton(Q(caption), bar);
    b->setObjectName(name);
    b->setGeometry(left, 8, width, 25);
    return b;
  };
  btnHelp_ = make("btnHelp", "&Help", 8, 75);
  btnHelp_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  btnAbout_ = make("btnAbout", "&About", 88, 75);
  // The double ampersand shows as one; the single one makes x the shortcut key.
  btnClose_ = make("btnClose", "Save && E&xit", 384, 99);
  btnBack_ = make("btnBack", "&Back", 488, 75);
  btnNext_ = make("btnNext", "&Next", kCommitLeft, 75);
  btnNext_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  btnNext_->setLayoutDirection(Qt::RightToLeft);  // the arrow on the right
  btnNext_->setDefault(true);
  btnNext_->setAutoDefault(true);
  // OK and the export step's Save share the commit place with Next.
  btnOK_ = make("btnOK", "OK", kCommitLeft, 75);
  btnOK_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  btnExportSave_ = make("btnExportSave", "&Save", kCommitLeft, 75);
  // Leaves Next as the one commit button that is not hidden, which is how CommitButton finds it
  // before the first StateChanged.
  btnOK_->hide();
  btnExportSave_->hide();
  connect(btnHelp_, &QPushButton::clicked, this, [this] { btnHelpClick(); });
  connect(btnAbout_, &QPushButton::clicked, this, [this] { btnAboutClick(); });
  connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
  connect(btnBack_, &QPushButton::clicked, this, [this] { wizard_.btnBackClick(); });
  connect(btnNext_, &QPushButton::clicked, this, [this] { wizard_.btnNextClick(); });
  connect(btnOK_, &QPushButton::clicked, this, [this] { wizard_.btnOKClick(); });
  connect(btnExportSave_, &QPushButton::clicked, this, [this] { wizard_.btnExportSaveClick(); });
}

void TfrmMain::FormCreate() {
  if (setup_.showSplash) {
    TfrmSplash splash(this);
    if (QScreen* screen = QGuiApplication::primaryScreen())
      splash.move(screen->geometry().center() - QPoint(320, 240));
    // Blocks until the splash closes, so the stories are loaded after it and not behind it.
    splash.exec();
  }
  // Half of the 656 x 498 window, which puts its middle on the middle of the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - QPoint(328, 249));
  std::string folder = MakeUserContentFolder(setup_.documentsFolder);
  wizard_.FormCreate(folder, setup_.lookup);
  // Brings the widgets up to date even if the last change inside the wizard was not reported.
  StateChanged();
}

// Makes a list widget match the wizard's texts and, when checks is given, its check marks. Callers
// keep syncing_ set around it, because adding and checking rows sends signals.
void TfrmMain::SyncList(QListWidget* list, const std::vector<std::string>& texts, const std::vector<bool>* checks) {
  bool same = list->count() == static_cast<int>(texts.size());
  // Stops at the first difference. The counts are known to be equal here, so texts[i] exists for
  // every row looked at.
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == FromStored(texts[i]);
  // Rebuilding loses the scroll position and the current row, so rows are replaced only when a
  // text or the count differs.
  if (!same) {
    list->clear();
    for (const std::string& t : texts) {
      auto* item = new QListWidgetItem(FromStored(t), list);
      if (checks) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item draws its box only once it has a check state, so it gets one here; the loop
        // below then sets the real value.
        item->setCheckState(Qt::Unchecked);
      }
    }
  }
  if (checks)
    for (int i = 0; i < list->count() && i < static_cast<int>(checks->size()); ++i) {
      Qt::CheckState want = (*checks)[i] ? Qt::Checked : Qt::Unchecked;
      // Setting just the marks that differ avoids needless change signals and redraws.
      if (list->item(i)->checkState() != want) list->item(i)->setCheckState(want);
    }
}

// Compares the shared pointers, not the pixels: a changed picture has to arrive as a new object to
// be noticed. The caller passes one shown reference per label.
void TfrmMain::SyncPicture(QLabel* label, const TPictureRef& picture, TPictureRef& shown) {
  // An unchanged picture is skipped, except when it has a width and the label still holds no
  // pixmap; then it is drawn again. Null after null returns here.
  if (picture == shown && !(picture && label->pixmap().isNull() && picture->width > 0)) return;
  // Holding the reference keeps the old picture alive, so a new one cannot get the same address
  // and be mistaken for it.
  shown = picture;
  QImage image = ToImage(picture.get());
  if (image.isNull()) {
    label->clear();
    label->hide();  // the placeholder behind shows
  } else {
    label->setPixmap(QPixmap::fromImage(image));
    label->show();
  }
}

void TfrmMain::StateChanged() {
  // The widget changes below may call back in here. Such a nested call is dropped, as the outer
  // one is already copying the state.
  if (syncing_) return;
  syncing_ = true;
  const TWizardButtons& b = wizard_.Buttons();
  int step = wizard_.WizardStep();
  // Hiding the focused commit button would hand the focus to the next button in the chain (Help); the
  // commit button shown in its place takes it instead.
  QWidget* focused = focusWidget();
  const bool commitFocused = focused && (focused == btnNext_ || focused == btnOK_ || focused == btnExportSave_);
  for (int i = 0; i < 7; ++i) panels_[i]->setVisible(i == step);
  lblSmallTitle_->setText(FromStored(wizard_.SmallTitle()));
  btnNext_->setVisible(b.nextVisible);
  btnNext_->setEnabled(b.nextEnabled);
  // Next wins over OK, and OK wins over Save, so the three never lie on top of each other. With
  // nextVisible and okVisible both set, only Next is shown.
  btnOK_->setVisible(b.okVisible && !b.nextVisible);
  btnExportSave_->setVisible(b.exportSaveVisible && !b.nextVisible && !b.okVisible);
  btnExportSave_->setEnabled(b.exportSaveEnabled);
  btnBack_->setEnabled(b.backEnabled);
  btnClose_->setEnabled(b.closeEnabled);
  btnNext_->setDefault(b.nextVisible);
  // Uses isHidden because isVisible is also false for a button whose window is not on screen yet.
  btnOK_->setDefault(!btnOK_->isHidden());
  btnExportSave_->setDefault(!btnExportSave_->isHidden());
  // Has to follow the visibility changes above, since CommitButton picks the button by them.
  if (QPushButton* commit = CommitButton(); commitFocused && commit && commit != focused) commit->setFocus();
  // File names come from the dialogs in the local 8-bit encoding, not as Windows-1252 like the
  // story texts, so FromStored would be wrong here.
  lblImportFileName_->setText(QString::fromLocal8Bit(wizard_.ImportFileName().c_str()));

  rbEditExisting_->setEnabled(wizard_.EditExistingEnabled());
  rbExportStories_->setEnabled(wizard_.ExportStoriesEnabled());
  rbDeleteExisting_->setEnabled(wizard_.DeleteExistingEnabled());
  QRadioButton* checked = nullptr;
  switch (wizard_.StartChoice()) {
    case TStartChoice::EditExisting: checked = rbEditExisting_; break;
    case TStartChoice::CreateNew: checked = rbCreateNew_; break;
    case TStartChoice::ImportStories: checked = rbImportStories_; break;
    case TStartChoice::ExportStories: checked = rbExportStories_; break;
    case TStartChoice::DeleteExisting: checked = rbDeleteExisting_; break;
    // Leaves the radio buttons as they are: in an exclusive group the checked one cannot be
    // cleared by unchecking it.
    case TStartChoice::None: break;
  }
  if (checked && !checked->isChecked()) checked->setChecked(true);

  SyncList(lbStoryList_, Texts(wizard_.StoryList()), nullptr);
  // Comes after SyncList, because the row must exist before it can be selected and a rebuild drops
  // the selection. An index of -1 leaves no row selected.
  if (lbStoryList_->currentRow() != wizard_.SelectedIndex()) lbStoryList_->setCurrentRow(wizard_.SelectedIndex());
  // Export and delete show the same stories as step 0 but keep separate check marks, so a mark
  // made for one does not carry over to the other.
  SyncList(lbExportStories_, Texts(wizard_.StoryList()), &wizard_.ExportChecks());
  SyncList(lbImportStories_, Texts(wizard_.ImportList()), &wizard_.ImportChecks());
  lbImportStories_->setEnabled(wizard_.ImportListEnabled());
  SyncList(lbDeleteStories_, Texts(wizard_.StoryList()), &wizard_.DeleteChecks());

  lblNumCharsHeadline_->setText(FromStored(wizard_.HeadlineCounter()));
  lblNumCharsStory_->setText(FromStored(wizard_.StoryCounter()));
  btnSpellCheck_->setVisible(wizard_.SpellCheckAvailable());

  (wizard_.PhotoChoice() == TPhotoChoice::ImportPhoto ? rbImportPhoto_ : rbExistingPhoto_)->setChecked(true);
  edtPhotoFile_->setText(QString::fromLocal8Bit(wizard_.PhotoFile().c_str()));
  SyncPicture(imgLargePhoto_, wizard_.LargePhoto(), shownLarge_);
  SyncPicture(imgSmallPhoto_, wizard_.SmallPhoto(), shownSmall_);
  SyncPicture(imgLargePreview_, wizard_.LargePreview(), shownLargePreview_);
  SyncPicture(imgSmallPreview_, wizard_.SmallPreview(), shownSmallPreview_);
  lblHeadlinePreview_->setText(FromStored(wizard_.HeadlinePreview()));
  lblStoryPreview_->setText(FromStored(wizard_.StoryPreview()));

  lblSaveAndLaunch_->setVisible(wizard_.GameLaunchAvailable());
  // Without the game the logo only stops answering clicks (LaunchClick); it keeps its colours, which a
  // disabled label would grey out.
  imgLogo_->setCursor(wizard_.GameLaunchAvailable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // Coming to the headline step, the keyboard goes to the headline. Otherwise it would stay on the button
  // that was clicked, or on no control at all when that button was hidden with the step it belonged to.
  // A headline set while its step was hidden could not be put on its caret's line before the memo was
  // shown and laid out at its width.
  if (step != shownStep_ && step == 1) {
    // Done on arrival at the step and not on each refresh; otherwise typing in the story could
    // throw the keyboard back to the headline.
    edtHeadlineText_->setFocus(Qt::OtherFocusReason);
    ShowCaretLine(edtHeadlineText_);
  }
  // Set after the comparison above, which needs the step shown before.
  shownStep_ = step;
  // The flag is released here alone. A new early return further up would have to release it too,
  // or the window would stop reacting to the lists and choices.
  syncing_ = false;
}

namespace {

// setPlainText puts the caret at the start and clears the undo history. The caret is moved to the
// end so that typing goes on after the text.
void SetMemo(QPlainTextEdit* memo, const QString& text) {
  memo->setPlainText(text);
  QTextCursor cursor = memo->textCursor();
  cursor.movePosition(QTextCursor::End);
  memo->setTextCursor(cursor);
}

}  // namespace

void TfrmMain::SetHeadlineText(const std::string& text) {
  // Compares in the stored form, the one the wizard uses. Returning on equal text keeps the caret
  // where it is and ends the exchange when the wizard sets a text from within its own change
  // handler.
  if (ToStored(edtHeadlineText_->toPlainText()) == text) return;
  settingText_ = true;
  SetMemo(edtHeadlineText_, FromStored(text));
  // Cleared before the wizard is told, so that typing is reported again whatever the wizard does
  // in the call.
  settingText_ = false;
  wizard_.edtHeadlineTextChange(text);
}

// Follows the same steps as SetHeadlineText and shares its flag, so the flag also silences the
// headline for the moment the story is being replaced.
void TfrmMain::SetStoryText(const std::string& text) {
  if (ToStored(memStory_->toPlainText()) == text) return;
  settingText_ = true;
  SetMemo(memStory_, FromStored(text));
  settingText_ = false;
  wizard_.memStoryChange(text);
}

std::optional<std::string> TfrmMain::AskPhotoFile() {
  QFileDialog dialog(this, "Open");
  dialog.setObjectName("odFindPhoto");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);  // the filter's own words, as designed
  dialog.setNameFilter(FilterToQt(texts::kPhotoFilter));
  // Drops the dot: ".bmp" becomes "bmp".
  dialog.setDefaultSuffix(QString(texts::kPhotoExtension).mid(1));
  // Cancelling gives nullopt, which the wizard can tell apart from a path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Paths leave in the local 8-bit encoding, the same one StateChanged uses to show them.
  return dialog.selectedFiles().first().toLocal8Bit().toStdString();
}

std::optional<std::string> TfrmMain::AskSaveStorySet(const std::string& folder) {
  QFileDialog dialog(this, "Save As", QString::fromLocal8Bit(folder.c_str()));
  dialog.setObjectName("dlgSave");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the wizard asks itself
  dialog.setOption(QFileDialog::HideNameFilterDetails);  // the filter's own words, as designed
  dialog.setNameFilter(FilterToQt(texts::kStoryFilter));
  // A name typed without an extension gets this one, so "mine" becomes "mine.rv".
  dialog.setDefaultSuffix(QString(texts::kStoryExtension).mid(1));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toLocal8Bit().toStdString();
}

std::optional<std::string> TfrmMain::AskOpenStorySet(const std::string& folder) {
  QFileDialog dialog(this, "Open", QString::fromLocal8Bit(folder.c_str()));
  dialog.setObjectName("dlgOpen");
  // Limits the choice to one file that exists, unlike the save dialog, where a new name is the
  // usual case.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);  // the filter's own words, as designed
  dialog.setNameFilter(FilterToQt(texts::kStoryFilter));
  dialog.setDefaultSuffix(QString(texts::kStoryExtension).mid(1));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toLocal8Bit().toStdString();
}

bool TfrmMain::AskYesNo(const std::string& title, const std::string& text) {
  // Closing the box without an answer counts as No, since anything but Yes gives false.
  return QMessageBox::question(this, Q(title.c_str()), Q(text.c_str()), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void TfrmMain::ShowMessage(const std::string& text) {
  // Decoded like the paths, so that a file name inside a message is readable; plain ASCII wording
  // comes out the same either way.
  QMessageBox::information(this, Q(texts::kCaption), QString::fromLocal8Bit(text.c_str()));
}

void TfrmMain::ShowError(const std::string& text) {
  QMessageBox::critical(this, Q(texts::kCaption), QString::fromLocal8Bit(text.c_str()));
}

void TfrmMain::btnHelpClick() { wizard_.btnHelpClick(); }

void TfrmMain::btnAboutClick() {
  // Without an about box the button does nothing.
  if (!about_) return;
  // The box may already be open behind this window, where show alone has no effect; raise and
  // activateWindow bring it forward.
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void TfrmMain::Leave() {
  // Must be set before close, which runs closeEvent; otherwise the save question would be asked a
  // second time.
  leaving_ = true;
  close();
  // Ends the program even when another window, such as the about box, is still open.
  QApplication::quit();
}

void TfrmMain::btnCloseClick() {
  if (!wizard_.Buttons().closeEnabled) return;
  // On a failed write the window stays, and the stories are still there to try again.
  if (wizard_.SaveAllStories()) Leave();
}

void TfrmMain::LaunchClick() {
  // The logo remains clickable when there is no game, so the test is needed here and not just on
  // the link.
  if (!wizard_.GameLaunchAvailable()) return;
  // The wizard both saves and starts the game. False covers a failed save, and the editor then
  // stays open.
  if (wizard_.lblSaveAndLaunchClick()) {
    showMinimized();
    Leave();
  }
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  // Return and the keypad's Enter are separate keys in Qt. Other keys get the default handling.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A plain window has no default button of its own, so Enter is routed here: to the focused button, else
  // to the step's commit button (Next, OK or Save).
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled())
    focused->click();
  else if (QPushButton* commit = CommitButton(); commit && commit->isEnabled())
    commit->click();
  // Enter is used up even when no button could be clicked.
  event->accept();
}

// Finds the button at the commit place by what StateChanged left showing, which is at most one.
// Null when the step has none, so callers must test the result.
QPushButton* TfrmMain::CommitButton() const {
  for (QPushButton* button : {btnNext_, btnOK_, btnExportSave_})
    if (!button->isHidden()) return button;
  return nullptr;
}

void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // the system showing it again (a restore) activates it itself
  raise();
  activateWindow();  // held back by Qt until the window is mapped
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Set when the save has already been dealt with, by Leave or by an earlier pass through here.
  if (leaving_) {
    event->accept();
    return;
  }
  // The close box on any step: the save question, then the program ends, unless writing failed.
  if (wizard_.SaveAllStories()) {
    // Comes before quit, which can send the window another close event; that one then passes
    // without a second question.
    leaving_ = true;
    event->accept();
    QApplication::quit();
  } else {
    // Refusing the event keeps the window open, so the unsaved stories are not lost with it.
    event->ignore();
  }
}

}  // namespace inkforge
