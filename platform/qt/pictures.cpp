/*
 * Renders the SVG pictures built into the program, either afresh or through a cache.
 */
#include "platform/qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/convert.h"

namespace brenvik::qt {

QPixmap RenderPicture(PictureName name, QSize size, qreal screenScale) {
    QSvgRenderer svg(":/pictures/" + Text(name) + ".svg");
    if (!svg.isValid()) {
        return {};
    }
    // At a scale of 1.5 a 16 by 16 picture gets 24 by 24 pixels; the ratio set below makes it
    // count as 16 again.
    QPixmap pixmap((size.isValid() ? size : svg.defaultSize()) * screenScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(screenScale);
    return pixmap;
}

QIcon PictureIcon(PictureName name) {
    QIcon icon;
    for (const int side : {16, 32, 64}) {
        icon.addPixmap(RenderPicture(name, {side, side}, 1));
    }
    return icon;
}

const QPixmap& PictureCache::Get(PictureName name, QSize size, qreal screenScale) {
    const auto [entry, isNew] =
        rendered_.try_emplace({name, size.width(), size.height(), screenScale});
    // A null result is kept too, so an unknown name is not tried twice. Returned references stay
    // valid, as a map does not move its entries.
    if (isNew) {
        entry->second = RenderPicture(name, size, screenScale);
    }
    return entry->second;
}

}  // namespace brenvik::qt
