// Drawn stand-ins for the product's logos and the photo placeholders.
#include "editor/forms/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace inkforge {

namespace {

// Paints the editor's built-in pictures with QPainter and turns a decoded picture into a QImage.
// Card makes the vertical gradient over which the logos are then drawn, while the placeholder
// fills a plain grey pixmap of its own. The functions share no state and return their pictures by
// value. Those that make a pixmap need the QApplication to exist first.
QPixmap Card(int w, int h, QColor top, QColor bottom) {
  QPixmap pm(w, h);
  QPainter p(&pm);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(0, 0, w, h, g);
  return pm;
}

}  // namespace

QPixmap PublisherLogo() {
  QPixmap pm = Card(640, 480, QColor(18, 42, 66), QColor(6, 14, 24));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // A quill over a fern frond.
  p.setPen(QPen(QColor(120, 190, 110), 6));
  // The paired leaflets shorten going down: i = 0 runs from (320, 120) out to x = 230 and 410, i =
  // 8 from (320, 264) out to 294 and 346.
  for (int i = 0; i < 9; ++i) {
    int y = 120 + i * 18;
    p.drawLine(320, y, 320 - (90 - i * 8), y - 22);
    p.drawLine(320, y, 320 + (90 - i * 8), y - 22);
  }
  p.setPen(QPen(QColor(235, 225, 200), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(320, 90, 320, 290);
  p.setPen(QColor(235, 225, 200));
  p.setFont(QFont("DejaVu Serif", 44, QFont::Bold));
  p.drawText(QRect(0, 310, 640, 80), Qt::AlignCenter, "Quillfern");
  p.setFont(QFont("DejaVu Sans", 14));
  p.drawText(QRect(0, 390, 640, 40), Qt::AlignCenter, "presents");
  return pm;
}

QPixmap DeveloperLogo() {
  QPixmap pm = Card(640, 480, QColor(250, 246, 236), QColor(214, 204, 184));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(30, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPoint(320, 170), 70, 70);  // an ink drop
  // At y = 130 the circle is about as wide as this base, so the tip joins it without a step.
  p.drawPolygon(QPolygon({QPoint(262, 130), QPoint(320, 40), QPoint(378, 130)}));
  p.setPen(QColor(30, 30, 30));
  p.setFont(QFont("DejaVu Serif", 40, QFont::Bold));
  p.drawText(QRect(0, 270, 640, 80), Qt::AlignCenter, "Inkforge");
  p.setFont(QFont("DejaVu Sans", 14));
  p.drawText(QRect(0, 350, 640, 40), Qt::AlignCenter, "the story editor for Rumorvale");
  return pm;
}

QPixmap GameLogo(int w, int h) {
  QPixmap pm = Card(w, h, QColor(180, 20, 20), QColor(110, 0, 0));
  QPainter p(&pm);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(255, 230, 60));
  QFont f("DejaVu Sans", 10, QFont::Black);
  f.setItalic(true);
  // The largest size at which the name fits the width with a margin.
  for (int size = h * 6 / 10; size > 6; --size) {
    // With h = 50 and w = 200 the tries run from 30 pixels down to 7 until the name is at most 180
    // wide; if none fits, 7 stays.
    f.setPixelSize(size);
    if (QFontMetrics(f).horizontalAdvance("RUMORVALE") <= w * 9 / 10) break;
  }
  p.setFont(f);
  p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, "RUMORVALE");
  return pm;
}

QPixmap PhotoPlaceholder(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(QColor(200, 200, 200));
  QPainter p(&pm);
  p.setPen(QColor(120, 120, 120));
  // A one-pixel outline reaches one past the given width and height, so the full size would lose
  // its right and bottom edges.
  p.drawRect(0, 0, w - 1, h - 1);
  QFont f("DejaVu Sans");
  f.setPixelSize(std::max(7, h / 9));
  p.setFont(f);
  p.drawText(QRect(2, 2, w - 4, h - 4), Qt::AlignCenter | Qt::TextWordWrap, "The game chooses a photo");
  return pm;
}

QImage ToImage(const TPicture* picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0) return QImage();
  QImage image(picture->width, picture->height, QImage::Format_RGB32);
  for (int y = 0; y < picture->height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    // Format_RGB32 keeps 0xFF in the top byte, so a pixel 0x00102030 is stored as 0xFF102030.
    for (int x = 0; x < picture->width; ++x) row[x] = 0xFF000000u | picture->At(x, y);
  }
  return image;
}

}  // namespace inkforge
