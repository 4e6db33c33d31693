#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QRectF>

// Game code measures in world units, from the middle of the canvas, with y up. An item's position is its centre, and
// a positive angle turns anticlockwise. Move only items that no anchor or layout places.

inline constexpr double PixelsPerUnit = 192;

QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);
/// The item's bounds, with the bottom-left corner as x and y.
QRectF WorldRect(const QQuickItem* item);
/// The world position of a point in the item's own coordinates, such as a touch.
QPointF ToWorld(const QQuickItem* item, QPointF point);

/// In canvas pixels from the centre of the parent, with y up.
QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);

inline double Angle(const QQuickItem* item) { return -item->rotation(); }
inline void SetAngle(QQuickItem* item, double degrees) { item->setRotation(-degrees); }
