// The Qt side of a Picture; included by the toolkit's own sources only.
#pragma once

#include <QPixmap>

namespace tk {

struct PictureData {
    QPixmap pixmap;
};

} // namespace tk
