/*
 * Helpers for items on the canvas: emptying them, sliding them, tinting status text and testing
 * for overlap. The DoMove functions differ only in the target they hand to Slide, and none of the
 * helpers keeps state.
 */
#include "foundation/helpers/extensions.h"

#include "engine/tween.h"
#include "engine/widgets.h"

namespace Extensions {
namespace {

// The target is a local position, not an offset, so repeating the same slide does not carry the
// item further.
void Slide(QQuickItem* item, QPointF to) { Tween::LocalMove(item, to, 0.5); }

}  // namespace

QQuickItem* Clear(QQuickItem* transform) {
    // childItems() returns a list of its own, so the loop does not depend on the parent's live
    // list.
    for (QQuickItem* child : transform->childItems()) Destroy(child);
    return transform;
}

void DoMoveTop(QQuickItem* transform) { Slide(transform, {0, 2160}); }
void DoMoveBottom(QQuickItem* transform) { Slide(transform, {0, -2160}); }
void DoMoveLeft(QQuickItem* transform) { Slide(transform, {-1300, 0}); }
void DoMoveRight(QQuickItem* transform) { Slide(transform, {1300, 0}); }
void DoMoveCenter(QQuickItem* transform) { Slide(transform, {0, 0}); }

void TextColorAccept(QQuickItem* text) { SetColor(text, QColor(24, 112, 24)); }
void TextColorReject(QQuickItem* text) { SetColor(text, QColor(214, 26, 3)); }
void TextColorPending(QQuickItem* text) { SetColor(text, QColor(198, 129, 22)); }

bool RectOverlaps(const QQuickItem* rectTrans1, const QQuickItem* rectTrans2) {
    // Mapping both to the scene makes items with different parents comparable. A rotated item
    // counts with its upright bounding rectangle.
    const auto onCanvas = [](const QQuickItem* item) { return item->mapRectToScene({QPointF(), item->size()}); };
    return onCanvas(rectTrans1).intersects(onCanvas(rectTrans2));
}

}  // namespace Extensions
