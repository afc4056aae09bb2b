// The about box.
#include "editor/forms/game_splash.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "editor/forms/pictures.h"

namespace inkforge {

// Lays out a white box of fixed size, with the logo, the credits and an OK button at fixed pixel
// positions. It is not modal, so showing it does not hold up the main window. OK hides the dialog
// instead of destroying it, and the same object can be shown again later.
TfrmGameSplash::TfrmGameSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmGameSplash");
  setWindowTitle("About Rumorvale");
  setFixedSize(570, 488);
  setModal(false);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  // The labels and the button are children of the dialog, which deletes them with itself.
  auto* logo = new QLabel(this);
  logo->setObjectName("imgRVLogo");
  logo->setGeometry(68, 24, 432, 125);
  logo->setPixmap(GameLogo(432, 125));
  auto* credits = new QLabel(this);
  credits->setGeometry(40, 170, 490, 260);
  credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  credits->setWordWrap(true);
  credits->setText(
      "<p><b>Rumorvale Inkforge</b><br>the story editor for Rumorvale</p>"
      "<p>Write your own tabloid stories, give them a photo or let the game choose one, and share them "
      "with your friends.</p>"
      "<p>Game and editor: Quillfern.</p>"
      "<p>The pictures, words, sounds and music of this edition were made for it and are part of its "
      "sources.</p>");
  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
  ok->setObjectName("btnOK");
  ok->setGeometry(247, 448, 75, 25);
  connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

}  // namespace inkforge
