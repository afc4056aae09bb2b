// The start-up splash: the publisher's logo for 2 s, then the developer's for 2 s; clicks skip ahead.
#pragma once

#include <QDialog>
#include <QTimer>

namespace inkforge {

class TClickableLabel;

class TfrmSplash : public QDialog {
 public:
  explicit TfrmSplash(QWidget* owner);

  void FormShow();
  void timerTimer();
  void imgQFLogoClick();
  void imgMWKLogoClick();

  bool SecondLogoShown() const { return secondLogoShown_; }
  QTimer& Timer() { return timer_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TClickableLabel* imgQFLogo_;
  TClickableLabel* imgMWKLogo_;
  QTimer timer_;
  bool secondLogoShown_ = false;
};

}  // namespace inkforge
