// The start-up splash.
#include "editor/forms/splash_form.h"

#include "editor/forms/clickable_label.h"
#include "editor/forms/pictures.h"

namespace inkforge {

// Shows two logos of the same size stacked in one frameless dialog, which closes itself by accept.
// A repeating timer, started here, drives it: the first tick swaps the logos and the second
// accepts, with secondLogoShown_ telling them apart. A click on a logo takes the same step at
// once, and showing the dialog brings the first logo back.
TfrmSplash::TfrmSplash(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmSplash");
  setFixedSize(640, 480);
  imgQFLogo_ = new TClickableLabel(this);
  imgQFLogo_->setObjectName("imgQFLogo");
  imgQFLogo_->setGeometry(0, 0, 640, 480);
  imgQFLogo_->setPixmap(PublisherLogo());
  imgQFLogo_->onClick = [this] { imgQFLogoClick(); };
  imgMWKLogo_ = new TClickableLabel(this);
  imgMWKLogo_->setObjectName("imgMWKLogo");
  imgMWKLogo_->setGeometry(0, 0, 640, 480);
  imgMWKLogo_->setPixmap(DeveloperLogo());
  imgMWKLogo_->onClick = [this] { imgMWKLogoClick(); };
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(2000);
  connect(&timer_, &QTimer::timeout, this, [this] { timerTimer(); });
  timer_.start();
}

void TfrmSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TfrmSplash::FormShow() {
  secondLogoShown_ = false;
  imgQFLogo_->show();
  imgMWKLogo_->hide();
}

void TfrmSplash::timerTimer() {
  if (!secondLogoShown_) {
    imgQFLogo_->hide();
    imgMWKLogo_->show();
    secondLogoShown_ = true;
  } else {
    accept();
  }
}

void TfrmSplash::imgQFLogoClick() {
  imgQFLogo_->hide();
  imgMWKLogo_->show();
  secondLogoShown_ = true;
  // Without the restart, a click at 1.5 s would leave it just 0.5 s: the pending tick would find
  // secondLogoShown_ set and accept.
  timer_.start();  // the developer's logo gets its full 2 s
}

void TfrmSplash::imgMWKLogoClick() { accept(); }

}  // namespace inkforge
