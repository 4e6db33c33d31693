/*
 * Converts between Qt's item coordinates, which start at the top left with y down, and centred
 * ones with y up. World positions go through the canvas and are scaled; local ones use only the
 * item's and its parent's position and size.
 */
#include "engine/world.h"

#include "engine/stage.h"

namespace {

QPointF Middle(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }
QPointF FlipY(QPointF point) { return {point.x(), -point.y()}; }

}  // namespace

QPointF ToWorld(const QQuickItem* item, QPointF point) {
    const QQuickItem* canvas = Stage::Instance().canvas();
    // On a canvas of 1080 by 1920, the canvas point (732, 768) is (192, -192) from the middle,
    // which gives the world point (1, 1).
    return FlipY(item->mapToItem(canvas, point) - Middle(canvas)) / PixelsPerUnit;
}

QPointF WorldPosition(const QQuickItem* item) { return ToWorld(item, Middle(item)); }

void SetWorldPosition(QQuickItem* item, QPointF position) {
    const QQuickItem* canvas = Stage::Instance().canvas();
    const QPointF onCanvas = FlipY(position) * PixelsPerUnit + Middle(canvas);
    // The item must have a parent, since its position is set in the parent's coordinates and names
    // the top-left corner, half a size from the centre.
    item->setPosition(item->parentItem()->mapFromItem(canvas, onCanvas) - Middle(item));
}

QRectF WorldRect(const QQuickItem* item) {
    return QRectF(ToWorld(item, {0, item->height()}), ToWorld(item, {item->width(), 0})).normalized();
}

QPointF LocalPosition(const QQuickItem* item) {
    return FlipY(item->position() + Middle(item) - Middle(item->parentItem()));
}

void SetLocalPosition(QQuickItem* item, QPointF position) {
    item->setPosition(FlipY(position) + Middle(item->parentItem()) - Middle(item));
}
