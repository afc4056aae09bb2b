// A label that runs an action when clicked (the logos and the launch link).
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace inkforge {

class TClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
    QLabel::mouseReleaseEvent(event);
  }
};

}  // namespace inkforge
