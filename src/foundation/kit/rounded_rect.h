#pragma once

#include <private/qquickrectangle_p.h>

#include <QImage>

/// A Rectangle whose rounded corners are drawn for the pixels that they cover on the screen. The software painter
/// draws a rectangle's corners once, into a picture of the window's pixel ratio times the rectangle's own size, and
/// shrinks that picture as the canvas is scaled: on a phone, nine times the pixels that are shown. Where the window
/// has several pixels to a coordinate, this one is laid out in the window's own coordinates and scaled back to its
/// place, so that its corners hold what they show.
///
/// There the software painter would also draw each rectangle's corners twice, at one pixel to a coordinate as the
/// rectangle is made and again at the window's ratio once it is shown, and at any ratio it draws a picture for every
/// rectangle. In software this one paints itself: its corners come from one picture for every rectangle of the same
/// look, drawn at the pixels that they cover. Where a coordinate is one pixel, a gradient, a circle and a pill are
/// left to the painter, which places their edges at fractions of a pixel.
class RoundedRect : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundedRect(QQuickItem* parent = nullptr);

    /// The corners of a look, in whole pixels: a circle of the fill, in a ring of the border as wide as the pen, which
    /// may end within a pixel.
    static QImage Corners(int diameter, double pen, QColor fill, QColor border);
    /// How many pixels across the corners of a rectangle that covers `box` are, for a radius of so many pixels.
    static int CornerDiameter(double radius, QSize box);
    /// How many pictures of corners are kept for the rectangles to share.
    static int CornersKept();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};
