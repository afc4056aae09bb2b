// The about box: the game's logo, credit lines and an OK button. Shown without waiting, hidden by OK.
#pragma once

#include <QDialog>

namespace inkforge {

class TfrmGameSplash : public QDialog {
 public:
  explicit TfrmGameSplash(QWidget* parent = nullptr);
  void btnOKClick() { hide(); }
};

}  // namespace inkforge
