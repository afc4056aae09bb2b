// The main window on the offscreen platform: layout, the widgets' change path, and the save on close.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "editor/core/story_file.h"
#include "editor/forms/main_form.h"
#include "editor/forms/qt_text.h"
#include "editor/forms/splash_form.h"
#include "tests/editor/temp_folder.h"

using namespace inkforge;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "rv_editor_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit Qt's own statics (the input devices a key event registers) may already be gone.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The window with its dialogs answered by the test.
class TestForm : public TfrmMain {
 public:
  using TfrmMain::TfrmMain;
  std::vector<std::string> errors;
  bool answer = true;
  std::optional<std::string> openAnswer;
  bool AskYesNo(const std::string&, const std::string&) override { return answer; }
  std::optional<std::string> AskOpenStorySet(const std::string& folder) override {
    if (openAnswer) return openAnswer;
    return TfrmMain::AskOpenStorySet(folder);
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void ShowMessage(const std::string&) override {}
};

class MainFormTest : public ::testing::Test {
 protected:
  TempFolder dir;
  std::string contentFolder;
  std::unique_ptr<TestForm> form;

  void Open(const std::vector<std::string>& headlines) {
    App();
    contentFolder = MakeUserContentFolder(dir.File("Documents"));
    std::vector<std::unique_ptr<TStory>> stories;
    std::vector<const TStory*> refs;
    for (const std::string& h : headlines) {
      stories.push_back(TStory::Create());
      StringToCharArray(h, stories.back()->Record().Headline, kHeadlineLimit);
      StringToCharArray("Body", stories.back()->Record().Story, kStoryLimit);
      refs.push_back(stories.back().get());
    }
    ASSERT_EQ(WriteStoryFile(contentFolder + "/userdata.rv", refs), "");
    TEditorSetup setup;
    setup.documentsFolder = dir.File("Documents");
    setup.lookup = TAppPathsLookup{{dir.File("app-paths.conf")}, dir.Path() + "/", "/nonexistent"};
    setup.showSplash = false;
    setup.ignoreInputMs = 0;
    form = std::make_unique<TestForm>(setup);
    form->FormCreate();
    form->show();
  }

  template <typename T>
  T* Find(const char* name) {
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

}  // namespace

TEST_F(MainFormTest, OpensAtTheStartStepWithTheStoredStories) {
  Open({"Mayor\x92s dog \x96 missing", "Second"});
  EXPECT_EQ(form->size(), QSize(656, 498));
  EXPECT_EQ(form->windowTitle(), "Rumorvale Inkforge");
  EXPECT_TRUE(Find<QWidget>("pnlStart")->isVisible());
  EXPECT_FALSE(Find<QWidget>("pnlStoryEdit")->isVisible());
  QListWidget* list = Find<QListWidget>("lbStoryList");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("Mayor’s dog – missing"));
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(Find<QRadioButton>("rbEditExisting")->isChecked());
  EXPECT_FALSE(Find<QLabel>("lblSaveAndLaunch")->isVisible());  // no game installed here
  EXPECT_FALSE(Find<QPushButton>("btnSpellCheck")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("btnNext")->isVisible());
  EXPECT_FALSE(Find<QPushButton>("btnOK")->isVisible());
  EXPECT_FALSE(Find<QPushButton>("btnExportSave")->isVisible());
  EXPECT_TRUE(form->errors.empty());
}

TEST_F(MainFormTest, TypingRunsTheChangePathAndCuts) {
  Open({"Second"});
  {
    QListWidget* list = Find<QListWidget>("lbStoryList");
    list->setCurrentRow(0);
  }
  Find<QPushButton>("btnNext")->click();
  ASSERT_TRUE(Find<QWidget>("pnlStoryEdit")->isVisible());
  QPlainTextEdit* headline = Find<QPlainTextEdit>("edtHeadlineText");
  QPlainTextEdit* story = Find<QPlainTextEdit>("memStory");
  EXPECT_EQ(headline->toPlainText(), "Second");
  EXPECT_EQ(Find<QLabel>("lblNumCharsHeadline")->text(), "249 of 255 characters left");

  story->setPlainText(QString(2000, 'x'));  // a paste
  EXPECT_EQ(story->toPlainText().size(), 1023);
  EXPECT_EQ(Find<QLabel>("lblNumCharsStory")->text(), "0 of 1023 characters left");
  story->setPlainText("one\ntwo");  // the line feed counts as CR LF
  EXPECT_EQ(Find<QLabel>("lblNumCharsStory")->text(), "1015 of 1023 characters left");

  headline->setPlainText(QString(255, 'h'));
  QTextCursor end = headline->textCursor();
  end.movePosition(QTextCursor::End);
  end.insertText("z");  // the 256th character
  EXPECT_TRUE(headline->toPlainText() == QString(255, 'h'));
  EXPECT_EQ(Find<QLabel>("lblNumCharsHeadline")->text(), "0 of 255 characters left");

  headline->setPlainText(QString::fromUtf8("Caf\u00e9 \u2013 \u2019 \u4e2d"));
  EXPECT_EQ(form->Wizard().HeadlineText(), "Caf\xe9 \x96 \x92 ?");
  headline->clear();
  EXPECT_FALSE(Find<QPushButton>("btnNext")->isEnabled());
}

TEST_F(MainFormTest, ClosingAsksAndSaves) {
  Open({"One", "Two"});
  Find<QRadioButton>("rbDeleteExisting")->click();
  Find<QPushButton>("btnNext")->click();
  ASSERT_TRUE(Find<QWidget>("pnlDelete")->isVisible());
  QListWidget* del = Find<QListWidget>("lbDeleteStories");
  del->item(0)->setCheckState(Qt::Checked);
  Find<QPushButton>("btnOK")->click();
  EXPECT_EQ(Find<QListWidget>("lbStoryList")->count(), 1);
  form->answer = true;
  form->close();
  TStoryFileResult saved = ReadStoryFile(contentFolder + "/userdata.rv");
  ASSERT_EQ(saved.items.size(), 1u);
  EXPECT_EQ(saved.items[0].text, "Two");
}

// On every step each visible text (labels, choices, the launch link) shows whole: inside the window, not cut
// by its own box, and clear of its neighbours.
TEST_F(MainFormTest, EveryStepShowsItsTextsWholeAndApart) {
  dir.Write("app-paths.conf", "Rumorvale=/bin/sh\n");  // the launch link shows
  Open({"First", "Second"});
  const QRect window = form->rect();
  auto check = [&](int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    std::vector<std::pair<QWidget*, QRect>> texts;
    for (QWidget* w : form->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(form.get())) continue;
      auto* label = qobject_cast<QLabel*>(w);
      auto* button = qobject_cast<QAbstractButton*>(w);
      bool text = (label && !label->text().isEmpty()) || qobject_cast<QRadioButton*>(w);
      if (!text && !button) continue;
      QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
      std::string name = (w->objectName().isEmpty() ? (label ? label->text() : button->text()) : w->objectName())
                             .toStdString();
      SCOPED_TRACE(name);
      EXPECT_TRUE(window.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      if (label && label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
      } else if (text) {
        EXPECT_LE(w->sizeHint().width(), w->width());
        texts.emplace_back(w, r);
      }
    }
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
            << texts[i].first->objectName().toStdString() << " / " << texts[j].first->objectName().toStdString();
  };
  check(0);
  Find<QPushButton>("btnNext")->click();
  for (int step = 1; step <= 3; ++step) {
    check(step);
    if (step < 3) Find<QPushButton>("btnNext")->click();
  }
  Find<QPushButton>("btnBack")->click();
  Find<QPushButton>("btnBack")->click();
  Find<QPushButton>("btnBack")->click();
  const char* choices[] = {"rbExportStories", "rbImportStories", "rbDeleteExisting"};
  for (int i = 0; i < 3; ++i) {
    Find<QRadioButton>(choices[i])->click();
    Find<QPushButton>("btnNext")->click();
    check(4 + i);
    Find<QPushButton>("btnBack")->click();
  }
}

// Enter goes to Next, the default button, unless a button has the focus; in the story memo it is a line break.
// Tab in the two memos moves the focus, as in the rest of the form.
TEST_F(MainFormTest, EnterPressesNextAndTabMovesOn) {
  Open({"One"});
  auto enter = [&](QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &press);
  };
  enter(Find<QListWidget>("lbStoryList"));
  ASSERT_EQ(form->Wizard().WizardStep(), 1);
  QPlainTextEdit* story = Find<QPlainTextEdit>("memStory");
  enter(story);
  EXPECT_EQ(form->Wizard().WizardStep(), 1);
  EXPECT_EQ(story->toPlainText(), "Body\n");
  // Tab moves on and types nothing.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QApplication::sendEvent(Find<QPlainTextEdit>("edtHeadlineText"), &tab);
  QApplication::sendEvent(story, &tab);
  EXPECT_EQ(form->Wizard().HeadlineText(), "One");
  EXPECT_EQ(story->toPlainText(), "Body\n");
  QPushButton* back = Find<QPushButton>("btnBack");
  back->setFocus();
  enter(back);
  EXPECT_EQ(form->Wizard().WizardStep(), 0);
}

// On the review step Return is the review's OK, also after Next was clicked with the mouse and hid itself.
TEST_F(MainFormTest, ReturnOnTheReviewStepIsOK) {
  Open({"One"});
  auto enter = [&](QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &press);
  };
  QPushButton* next = Find<QPushButton>("btnNext");
  for (int step = 0; step < 3; ++step) {
    next->setFocus();
    next->click();
  }
  ASSERT_EQ(form->Wizard().WizardStep(), 3);
  QPushButton* ok = Find<QPushButton>("btnOK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_NE(form->focusWidget(), Find<QPushButton>("btnHelp"));
  enter(form->focusWidget() ? form->focusWidget() : form.get());
  EXPECT_EQ(form->Wizard().WizardStep(), 0);  // the story was kept and the wizard is back at the start
  EXPECT_TRUE(form->errors.empty());  // no help viewer was looked for
}

// The import step names the file it loaded, and says when it holds no stories.
TEST_F(MainFormTest, TheImportStepShowsTheLoadedFile) {
  Open({"One"});
  dir.Write("empty.rv", "");
  form->Wizard().SetStartChoice(TStartChoice::ImportStories);
  Find<QPushButton>("btnNext")->click();
  QLabel* name = Find<QLabel>("lblImportFileName");
  EXPECT_EQ(name->text(), "");
  form->openAnswer = dir.File("empty.rv");
  Find<QPushButton>("btnLoadImports")->click();
  EXPECT_EQ(name->text().toStdString(), dir.File("empty.rv"));
  ASSERT_EQ(form->errors.size(), 1u);
  EXPECT_NE(form->errors[0].find("holds no stories"), std::string::npos);
}

// The file dialogs show the filter texts as the design words them, and the story-set ones start in the
// user-content folder with ".rv" as their extension.
TEST_F(MainFormTest, FileDialogsShowTheirFiltersAndStartingFolder) {
  Open({});
  struct Seen {
    QString filter, folder, suffix;
  };
  auto look = [&](auto ask) {
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
          if (auto* combo = d->findChild<QComboBox*>("fileTypeCombo")) seen.filter = combo->currentText();
          seen.folder = d->directory().absolutePath();
          seen.suffix = d->defaultSuffix();
          d->reject();
        }
    });
    poll.start(10);
    EXPECT_FALSE(ask().has_value());
    return seen;
  };
  Seen save = look([&] { return form->AskSaveStorySet(contentFolder); });
  EXPECT_EQ(save.filter.toStdString(), "Rumorvale Stories (*.rv)");
  EXPECT_EQ(save.folder.toStdString(), contentFolder);
  EXPECT_EQ(save.suffix.toStdString(), "rv");
  Seen open = look([&] { return form->AskOpenStorySet(contentFolder); });
  EXPECT_EQ(open.filter.toStdString(), "Rumorvale Stories (*.rv)");
  EXPECT_EQ(open.folder.toStdString(), contentFolder);
  Seen photo = look([&] { return form->AskPhotoFile(); });
  EXPECT_EQ(photo.filter.toStdString(), "JPEG Images, (*.jpg), Bitmaps (*.bmp)");
  EXPECT_EQ(photo.suffix.toStdString(), "bmp");
}

// The game's logo shows in its colours also when the game cannot be started from here.
TEST_F(MainFormTest, LogoKeepsItsColoursWithoutTheGame) {
  Open({});
  QWidget* logo = Find<QWidget>("imgLogo");
  QImage shot = logo->grab().toImage();
  QColor c = shot.pixelColor(2, 2);  // the red ground, clear of the name
  EXPECT_GT(c.red(), c.green() + 60);
  EXPECT_FALSE(Find<QLabel>("lblSaveAndLaunch")->isVisible());
}

// The one-line headline memo always shows the caret's line: while a headline wraps past the field's width
// and after it is edited back to one line.
TEST_F(MainFormTest, HeadlineFieldKeepsShowingTheCaretLine) {
  const std::string words =
      "Mayor's prize-winning poodle elected to the city council by a landslide; rival candidates howl at the "
      "moon and demand a recount";
  Open({words});
  Find<QPushButton>("btnNext")->click();  // the stored two-line headline comes into the editor
  QPlainTextEdit* headline = Find<QPlainTextEdit>("edtHeadlineText");
  headline->setFocus();
  auto shows = [&](const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(headline->viewport()->rect().contains(headline->cursorRect()));
    QImage shot = headline->viewport()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) ink += shot.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(ink, 20) << "no text drawn";
  };
  shows("loaded");
  while (headline->toPlainText().size() > 20) {
    QTest::keyClick(headline, Qt::Key_Backspace);
    shows("back to " + std::to_string(headline->toPlainText().size()));
  }
  for (char c : words.substr(20)) {
    QTest::keyClick(headline, c);
    shows("typed " + std::to_string(headline->toPlainText().size()));
  }
  EXPECT_EQ(form->Wizard().HeadlineText(), words);
}

// Every way into the headline step leaves the keyboard in the headline field, also for the second new story
// after one was stored by OK.
TEST_F(MainFormTest, TheHeadlineStepTakesTheKeyboard) {
  Open({"One"});
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto click = [&](const char* name) { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); };
  auto typeHere = [&](const char* text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, text);
  };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("new story " + std::to_string(round));
    click("rbCreateNew");
    click("btnNext");
    ASSERT_EQ(form->Wizard().WizardStep(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("edtHeadlineText"));
    typeHere("Headline");
    EXPECT_EQ(form->Wizard().HeadlineText(), "Headline");
    Find<QPlainTextEdit>("memStory")->setPlainText("Text");
    click("btnNext");
    click("btnNext");
    click("btnOK");
    ASSERT_EQ(form->Wizard().WizardStep(), 0);
  }
  EXPECT_EQ(form->Wizard().StoryList().size(), 3u);
  // Back from the photo step and in from an existing story too.
  click("btnNext");
  click("btnNext");
  click("btnBack");
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("edtHeadlineText"));
}

TEST(Splash, FirstClickSkipsToTheSecondLogoForAFullTwoSeconds) {
  App();
  TfrmSplash splash(nullptr);
  splash.show();
  QWidget* first = splash.findChild<QWidget*>("imgQFLogo");
  QWidget* second = splash.findChild<QWidget*>("imgMWKLogo");
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  EXPECT_FALSE(splash.SecondLogoShown());
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  splash.imgQFLogoClick();
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_TRUE(splash.Timer().isActive());
  EXPECT_GT(splash.Timer().remainingTime(), 1800);  // restarted, not 1.6 s left
  splash.timerTimer();  // the second tick closes the splash
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(splash.result(), QDialog::Accepted);
}
