// Inkforge, the story editor: the application, its main window and its about box.
#include <QApplication>

#include "editor/core/app_paths.h"
#include "editor/core/wizard_texts.h"
#include "editor/forms/game_splash.h"
#include "editor/forms/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(inkforge::texts::kCaption);
  // No display name: Qt would append it to every window title ("Save Changes?", "About Rumorvale").
  QApplication::setQuitOnLastWindowClosed(false);  // the window's own close path ends the program

  inkforge::TEditorSetup setup;
  setup.documentsFolder = inkforge::DocumentsFolder();
  setup.lookup = inkforge::DefaultAppPathsLookup(inkforge::RunningProgramFolder());
  inkforge::TfrmMain frmMain(setup);
  inkforge::TfrmGameSplash frmGameSplash(&frmMain);
  frmMain.SetAboutBox(&frmGameSplash);
  frmMain.FormCreate();
  frmMain.show();
  return app.exec();
}
