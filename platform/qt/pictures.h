#pragma once

#include <QIcon>
#include <QPixmap>
#include <map>
#include <tuple>

#include "platform/controls.h"

namespace brenvik::qt {

// At the picture's own size if `size` is not valid. Null for a name that is no picture.
QPixmap RenderPicture(PictureName name, QSize size, qreal screenScale);

QIcon PictureIcon(PictureName name);

// Renders each picture once for each size.
class PictureCache {
public:
    const QPixmap& Get(PictureName name, QSize size, qreal screenScale);

private:
    std::map<std::tuple<PictureName, int, int, qreal>, QPixmap> rendered_;
};

}  // namespace brenvik::qt
