#include "foundation/kit/rounded_rect.h"

#include <private/qquickrectangle_p_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <QQuickWindow>
#include <QSGTransformNode>
#include <cmath>

#include "engine/stage.h"

RoundedRect::RoundedRect(QQuickItem* parent) : QQuickRectangle(parent) {
    connect(&Stage::Instance(), &Stage::pixelScaleChanged, this, &QQuickItem::update);
}

QSGNode* RoundedRect::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    auto* d = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(this));
    const bool hasPen = d->pen && d->pen->isValid();
    if (width() <= 0 || height() <= 0 || !window() ||
        (d->color.alpha() == 0 && (!hasPen || d->pen->width() == 0 || d->pen->color().alpha() == 0))) {
        delete node;
        return nullptr;
    }
    auto* root = static_cast<QSGTransformNode*>(node);
    if (!root) {
        root = new QSGTransformNode;
        root->appendChildNode(d->sceneGraphContext()->createInternalRectangleNode());
    }
    auto* rectangle = static_cast<QSGInternalRectangleNode*>(root->firstChild());

    // Where a window coordinate is one pixel, the corners' picture is at most the canvas's scale too large, and whole
    // window coordinates would be too coarse a measure: there it is drawn as any Rectangle is.
    const double ratio = window()->effectiveDevicePixelRatio();
    QSizeF size = this->size();
    const bool round = d->radius >= std::min(width(), height()) / 2;
    if (ratio >= 2) {
        // The node counts whole units of its own, so the size is rounded down to whole window coordinates, and the
        // scale takes up the rest: shrunk by even a little, its straight edges would fall a pixel short of its
        // corners. A circle stays an even number of them across, for its corners to meet.
        const auto units = [&](double length) {
            const double scaled = length * Stage::Instance().canvasScale();
            return std::max(1.0, round ? 2 * std::floor(scaled / 2) : std::floor(scaled));
        };
        size = QSizeF(units(width()), units(height()));
    }
    QMatrix4x4 matrix;
    matrix.scale(width() / size.width(), height() / size.height());
    root->setMatrix(matrix);
    const double shrink = std::min(size.width() / width(), size.height() / height());
    const double radius = round && ratio >= 2 ? std::min(size.width(), size.height()) / 2 : d->radius * shrink;

    rectangle->setRect(QRectF(QPointF(), size));
    rectangle->setColor(d->color);
    if (hasPen) {
        rectangle->setPenColor(d->pen->color());
        double penWidth = d->pen->width() * shrink;
        if (d->pen->pixelAligned()) penWidth = std::round(penWidth * ratio) / ratio;
        rectangle->setPenWidth(penWidth);
        rectangle->setAligned(false);
    } else {
        rectangle->setPenWidth(0);
    }
    rectangle->setRadius(radius);
    rectangle->setAntialiasing(antialiasing());

    QGradientStops stops;
    bool vertical = true;
    if (const auto* gradient = qobject_cast<QQuickGradient*>(d->gradient.toQObject())) {
        stops = gradient->gradientStops();
        vertical = gradient->orientation() == QQuickGradient::Vertical;
    }
    rectangle->setGradientStops(stops);
    rectangle->setGradientVertical(vertical);
    rectangle->update();
    return root;
}
