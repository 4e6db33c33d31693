#pragma once

#include <private/qquickrectangle_p.h>

/// A Rectangle whose rounded corners are drawn for the pixels that they cover on the screen. The software painter
/// draws a rectangle's corners once, into a picture of the window's pixel ratio times the rectangle's own size, and
/// shrinks that picture as the canvas is scaled: on a phone, nine times the pixels that are shown. Where the window
/// has several pixels to a coordinate, this one is laid out in the window's own coordinates and scaled back to its
/// place, so that its corners hold what they show.
class RoundedRect : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundedRect(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};
