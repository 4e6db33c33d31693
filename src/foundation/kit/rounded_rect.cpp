#include "foundation/kit/rounded_rect.h"

#include <private/qquickrectangle_p_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGTransformNode>
#include <cmath>

#include "engine/software_paint_node.h"
#include "engine/stage.h"

namespace {

/// Pens are kept to this fraction of a pixel.
constexpr double PenSteps = 16;

struct Look {
    int diameter;
    /// In steps of a pixel.
    int pen;
    QRgb fill;
    QRgb border;
    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0) {
    return qHashMulti(seed, look.diameter, look.pen, look.fill, look.border);
}

/// The pictures of corners that the rectangles share. A look whose colour is animated would add one in every frame,
/// so all are let go of once they hold this much; a rectangle keeps its own until it is drawn anew.
constexpr qsizetype MostKeptBytes = 4 * 1024 * 1024;
QHash<Look, QImage> kept;
qsizetype keptBytes = 0;

/// A rounded rectangle as the window's painter draws it, in the pixels that it covers.
class Painting : public SoftwarePaintNode {
public:
    using SoftwarePaintNode::SoftwarePaintNode;

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }

    void render(const RenderState* state) override {
        QPainter* painter = BeginPainting(state);
        if (!painter) return;
        const QTransform toWindow = matrix()->toTransform();
        if (!stops.isEmpty() || toWindow.type() > QTransform::TxScale || toWindow.m11() <= 0 || toWindow.m22() <= 0) {
            PaintShape(*painter, toWindow);
        } else {
            PaintPixels(*painter, toWindow);
        }
    }

    QRectF area;
    double radius = 0;
    double pen = 0;
    QColor fill;
    QColor border;
    QGradientStops stops;
    bool vertical = true;

private:
    /// Corners from the shared picture, and the rest as rectangles of whole pixels.
    void PaintPixels(QPainter& painter, const QTransform& toWindow) {
        const double ratio = painter.device()->devicePixelRatio();
        const QTransform toPixels = toWindow * QTransform::fromScale(ratio, ratio);
        const QRectF mapped = toPixels.mapRect(area);
        const QRect box(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                        QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
        if (box.isEmpty()) return;
        const double scale = std::min(toPixels.m11(), toPixels.m22());
        const int diameter = RoundedRect::CornerDiameter(radius * scale, box.size());
        // An odd circle's middle row and column go with its first corners.
        const int near = (diameter + 1) / 2, far = diameter / 2;
        const int half = std::min(box.width(), box.height()) / 2;
        // The border's last pixel within the whole ones is blended as far as the pen reaches into it.
        const double p = pen > 0 ? std::clamp(std::round(pen * scale * PenSteps) / PenSteps, 1.0, double(half)) : 0;
        const int whole = int(p);
        const double part = p - whole;

        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setRenderHint(QPainter::Antialiasing, false);
        QRegion corners;
        if (diameter > 0) {
            if (const Look look{diameter, int(p * PenSteps), fill.rgba(), border.rgba()};
                _corners.isNull() || _cornersLook != look) {
                _corners = RoundedRect::Corners(diameter, p, fill, border);
                _cornersLook = look;
            }
            const int right = box.right() + 1 - far, bottom = box.bottom() + 1 - far;
            for (const QRect& from : {QRect(0, 0, near, near), QRect(near, 0, far, near), QRect(0, near, near, far),
                                      QRect(near, near, far, far)}) {
                const QPoint at(from.x() ? right : box.left(), from.y() ? bottom : box.top());
                painter.drawImage(at, _corners, from);
                corners += QRect(at, from.size());
            }
        }
        const QRect inside = box.adjusted(whole, whole, -whole, -whole);
        if (whole > 0) {
            for (const QRect& part : QRegion(box).subtracted(QRegion(inside)).subtracted(corners)) {
                painter.fillRect(part, border);
            }
        }
        if (fill.alpha() > 0) {
            for (const QRect& part : QRegion(inside).subtracted(corners)) painter.fillRect(part, fill);
        }
        if (part > 0) {
            QColor edge = border;
            edge.setAlphaF(border.alphaF() * part);
            const QRect within = inside.adjusted(1, 1, -1, -1);
            for (const QRect& row : QRegion(inside).subtracted(QRegion(within)).subtracted(corners)) {
                painter.fillRect(row, edge);
            }
        }
    }

    /// A gradient, or a rectangle that is turned, as the painter draws any shape.
    void PaintShape(QPainter& painter, const QTransform& toWindow) const {
        painter.setTransform(toWindow);
        painter.setRenderHint(QPainter::Antialiasing);
        QBrush brush(fill);
        if (!stops.isEmpty()) {
            QLinearGradient gradient(0, 0, vertical ? 0 : area.width(), vertical ? area.height() : 0);
            gradient.setStops(stops);
            brush = gradient;
        }
        const QRectF inside = area.adjusted(pen, pen, -pen, -pen);
        const double innerRadius = std::max(0.0, radius - pen);
        if (pen > 0) {
            QPainterPath ring;
            ring.setFillRule(Qt::OddEvenFill);
            ring.addRoundedRect(area, radius, radius);
            ring.addRoundedRect(inside, innerRadius, innerRadius);
            painter.fillPath(ring, border);
        }
        QPainterPath body;
        body.addRoundedRect(pen > 0 ? inside : area, pen > 0 ? innerRadius : radius, pen > 0 ? innerRadius : radius);
        painter.fillPath(body, brush);
    }

    QImage _corners;
    Look _cornersLook{};
};

/// A rectangle's gradient, if it has one, and whether it runs from top to bottom.
std::pair<QGradientStops, bool> GradientOf(const QQuickRectanglePrivate& d) {
    const auto* gradient = qobject_cast<QQuickGradient*>(d.gradient.toQObject());
    if (!gradient) return {{}, true};
    return {gradient->gradientStops(), gradient->orientation() == QQuickGradient::Vertical};
}

}  // namespace

RoundedRect::RoundedRect(QQuickItem* parent) : QQuickRectangle(parent) {
    connect(&Stage::Instance(), &Stage::pixelScaleChanged, this, &QQuickItem::update);
}

int RoundedRect::CornerDiameter(double radius, QSize box) {
    const int shortest = std::min(box.width(), box.height());
    // One whose corners meet is a circle across the whole of its shorter side, even or odd.
    if (2 * radius >= shortest - 1) return shortest;
    return 2 * std::max(0, int(std::lround(radius)));
}

QImage RoundedRect::Corners(int diameter, double pen, QColor fill, QColor border) {
    pen = std::round(pen * PenSteps) / PenSteps;
    const Look look{diameter, int(pen * PenSteps), fill.rgba(), border.rgba()};
    if (const auto found = kept.constFind(look); found != kept.cend()) return *found;

    QImage corners(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    corners.fill(Qt::transparent);
    QPainter painter(&corners);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (pen > 0) {
        painter.setBrush(border);
        painter.drawEllipse(QRectF(corners.rect()));
    }
    if (const double inner = diameter - 2 * pen; inner > 0) {
        // The fill takes the place of the ring's colour within it, even where the fill is clear.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(pen, pen, inner, inner));
    }
    painter.end();

    if (keptBytes + corners.sizeInBytes() > MostKeptBytes) {
        kept.clear();
        keptBytes = 0;
    }
    kept.insert(look, corners);
    keptBytes += corners.sizeInBytes();
    return corners;
}

int RoundedRect::CornersKept() { return int(kept.size()); }

QSGNode* RoundedRect::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    auto* d = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(this));
    const bool hasPen = d->pen && d->pen->isValid();
    if (width() <= 0 || height() <= 0 || !window() ||
        (d->color.alpha() == 0 && (!hasPen || d->pen->width() == 0 || d->pen->color().alpha() == 0))) {
        delete node;
        return nullptr;
    }
    // Where a window coordinate is one pixel, a gradient and a circle or pill are drawn as any Rectangle is, which the
    // painter places at fractions of a pixel, where a whole pixel's shift would show; everything else paints itself in
    // software.
    const double ratio = window()->effectiveDevicePixelRatio();
    const bool round = d->radius >= std::min(width(), height()) / 2;
    const auto [stops, vertical] = GradientOf(*d);
    const bool painted = (ratio >= 2 || (stops.isEmpty() && !round)) && SoftwarePaintNode::IsUsedIn(*window());
    if (node && node->type() != (painted ? QSGNode::RenderNodeType : QSGNode::TransformNodeType)) {
        delete node;
        node = nullptr;
    }
    if (painted) {
        auto* painting = static_cast<Painting*>(node);
        if (!painting) painting = new Painting(window());
        painting->area = QRectF(0, 0, width(), height());
        painting->radius = std::min(d->radius, std::min(width(), height()) / 2);
        painting->fill = d->color;
        const bool border = hasPen && d->pen->width() > 0 && d->pen->color().alpha() > 0;
        painting->pen = border ? d->pen->width() : 0;
        painting->border = border ? d->pen->color() : QColor(Qt::transparent);
        painting->stops = stops;
        painting->vertical = vertical;
        painting->markDirty(QSGNode::DirtyMaterial);
        return painting;
    }

    auto* root = static_cast<QSGTransformNode*>(node);
    if (!root) {
        root = new QSGTransformNode;
        root->appendChildNode(d->sceneGraphContext()->createInternalRectangleNode());
    }
    auto* rectangle = static_cast<QSGInternalRectangleNode*>(root->firstChild());

    QSizeF size = this->size();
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

    rectangle->setGradientStops(stops);
    rectangle->setGradientVertical(vertical);
    rectangle->update();
    return root;
}
