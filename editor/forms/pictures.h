// The pictures the editor shows that are not the player's: logos, placeholders, drawn at start-up.
#pragma once

#include <QImage>
#include <QPixmap>

#include "editor/core/picture.h"

namespace inkforge {

QPixmap PublisherLogo();            // 640 x 480, the first splash picture
QPixmap DeveloperLogo();            // 640 x 480, the second
QPixmap GameLogo(int w, int h);     // the game's name as a logo, at the size asked
QPixmap PhotoPlaceholder(int w, int h);

// A decoded picture as a Qt image (an empty image for none).
QImage ToImage(const TPicture* picture);

}  // namespace inkforge
