#include "foundation/helpers/extensions.h"

#include <QColor>

namespace Extensions {

void TextColorAccept(QQuickItem* text) { text->setProperty("color", QColor(24, 112, 24)); }

void TextColorReject(QQuickItem* text) { text->setProperty("color", QColor(214, 26, 3)); }

void TextColorPending(QQuickItem* text) { text->setProperty("color", QColor(198, 129, 22)); }

bool RectOverlaps(const QQuickItem* rectTrans1, const QQuickItem* rectTrans2) {
    const auto onCanvas = [](const QQuickItem* item) { return item->mapRectToScene({QPointF(), item->size()}); };
    return onCanvas(rectTrans1).intersects(onCanvas(rectTrans2));
}

}  // namespace Extensions
