#include "engine/lazy_image.h"

#include <private/qquickimage_p_p.h>

#include <QPainter>
#include <QQuickWindow>
#include <cmath>
#include <unordered_set>

#include "engine/log.h"
#include "engine/prerendered_art.h"
#include "engine/software_paint_node.h"

namespace {

std::unordered_set<LazyImage*> images;
/// What each scene took in its first frame, by name.
QHash<QString, PrerenderedArt::Wanted> remembered;

class LazyImagePrivate : public QQuickImagePrivate {
    // The size asked for is in pixels already, so the image holds one pixel for each of them.
    bool updateDevicePixelRatio(qreal) override {
        devicePixelRatio = 1;
        return true;
    }
};

/// A picture that lies pixel for pixel on the screen, copied whole to pixels within one of its place. Qt's own node
/// would draw it through the scene's transform, which its single precision leaves a little off one, and so scaled.
class Copy : public SoftwarePaintNode {
public:
    using SoftwarePaintNode::SoftwarePaintNode;

    RenderingFlags flags() const override {
        return picture.hasAlphaChannel() ? BoundedRectRendering
                                         : RenderingFlags(BoundedRectRendering | OpaqueRendering);
    }
    QRectF rect() const override { return pixels; }

    void render(const RenderState* state) override {
        QPainter* painter = BeginPainting(state);
        if (!painter || picture.isNull()) return;
        const double ratio = painter->device()->devicePixelRatio();
        const QPointF at = (matrix()->toTransform() * QTransform::fromScale(ratio, ratio)).map(pixels.topLeft());
        painter->setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter->drawImage(QPoint(qRound(at.x()), qRound(at.y())), picture);
    }

    /// The whole pixels that the picture covers, in the item's coordinates. Rounded to whole pixels again as it is
    /// drawn, it covers all that the window takes it to cover and no more, wherever the item is moved.
    QRectF pixels;
    QImage picture;
};

}  // namespace

LazyImage::LazyImage(QQuickItem* parent) : QQuickImage(*new LazyImagePrivate, parent) { images.insert(this); }

LazyImage::~LazyImage() { images.erase(this); }

void LazyImage::FollowTransforms() {
    for (LazyImage* image : images) {
        // Filtering goes with the smooth flag, which the paint node follows.
        if (image->isVisible() && QQuickItemPrivate::get(image)->paintNode &&
            image->IsPixelForPixel() == image->smooth()) {
            image->update();
        }
    }
}

void LazyImage::ReadAheadForScene(const QString& scene) {
    if (const auto found = remembered.constFind(scene); found != remembered.cend()) PrerenderedArt::ReadAhead(*found);
}

void LazyImage::ReadAheadOfPolish(const QString& sceneMade) {
    PrerenderedArt::Wanted wanted;
    for (LazyImage* image : images) {
        if (!image->_isStale || (!image->isVisible() && !image->_ahead) || image->asynchronous()) continue;
        const QUrl prerendered = image->Prerendered();
        if (prerendered.isEmpty()) continue;
        // What another picture of the same size has made already is taken from Qt's own store.
        if (image->IsInStore(prerendered)) continue;
        wanted.append({prerendered.path().mid(1), image->sourceSize()});
    }
    PrerenderedArt::ForgetReadAhead(wanted);
    if (!wanted.isEmpty()) PrerenderedArt::ReadAhead(wanted);
    if (!sceneMade.isEmpty()) remembered[sceneMade] = wanted;
}

void LazyImage::load() {
    _isStale = true;
    polish();
}

void LazyImage::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickImage::itemChange(change, value);
    if (change == ItemVisibleHasChanged && _isStale) polish();
}

void LazyImage::updatePolish() {
    if ((!isVisible() && !_ahead) || !std::exchange(_isStale, false)) return;
    const QUrl prerendered = Prerendered();
    const bool read = !IsInStore(prerendered.isEmpty() ? source() : prerendered);
    prerendered.isEmpty() ? QQuickImage::load()
                          : loadPixmap(prerendered, LoadPixmapOptions(HandleDPR | UseProviderOptions));
    // What tools/art/shown_sizes.sh gathers for the build to draw: what this picture made, and not another before it.
    if (read && PrerenderedArt::IsArt(source()) && sourceSize().isValid() &&
        (prerendered.isEmpty() || PrerenderedArt::IsMadeSmaller(prerendered))) {
        // One read on a worker thread is marked: it takes none of the main thread's time.
        Log::Info(QString("Art drawn at run time: %1 %2 %3 %4%5")
                      .arg(source().path().mid(1))
                      .arg(sourceSize().width())
                      .arg(sourceSize().height())
                      .arg(fillMode() == PreserveAspectFit ? "fit" : "stretch", asynchronous() ? " aside" : ""));
    }
}

QSGNode* LazyImage::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    // Set without the notice and repaint that setSmooth() would bring, since the node is being made now.
    const bool pixelForPixel = IsPixelForPixel();
    QQuickItemPrivate::get(this)->smooth = !pixelForPixel;
    const bool copied = pixelForPixel && !image().isNull() && SoftwarePaintNode::IsUsedIn(*window());
    if (node && (node->type() == QSGNode::RenderNodeType) != copied) {
        delete node;
        node = nullptr;
    }
    if (!copied) return QQuickImage::updatePaintNode(node, data);

    auto* copy = static_cast<Copy*>(node);
    if (!copy) copy = new Copy(window());
    const double x = horizontalAlignment() == AlignLeft    ? 0
                     : horizontalAlignment() == AlignRight ? width() - paintedWidth()
                                                           : (width() - paintedWidth()) / 2;
    const double y = verticalAlignment() == AlignTop      ? 0
                     : verticalAlignment() == AlignBottom ? height() - paintedHeight()
                                                          : (height() - paintedHeight()) / 2;
    const double ratio = window()->effectiveDevicePixelRatio();
    const QTransform toPixels = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    const QPointF at = toPixels.map(QPointF(x, y));
    copy->picture = image();
    copy->pixels = toPixels.inverted().mapRect(QRectF(QPointF(qRound(at.x()), qRound(at.y())), copy->picture.size()));
    copy->markDirty(QSGNode::DirtyMaterial);
    return copy;
}

bool LazyImage::IsInStore(const QUrl& picture) const {
    const auto* d = static_cast<const QQuickImageBasePrivate*>(QQuickItemPrivate::get(this));
    return QQuickPixmap::isCached(picture, {}, sourceSize(), d->currentFrame, d->providerOptions);
}

bool LazyImage::IsPixelForPixel() const {
    if (status() != Ready || !window() || mirror() || (fillMode() != Stretch && fillMode() != PreserveAspectFit)) {
        return false;
    }
    const QTransform toScene = itemTransform(nullptr, nullptr);
    if (toScene.m12() != 0 || toScene.m21() != 0 || toScene.m11() <= 0 || toScene.m22() <= 0) return false;
    // The size asked for is rounded up to whole pixels, so the drawing may be up to one pixel larger than its place.
    const double ratio = window()->effectiveDevicePixelRatio();
    return std::abs(paintedWidth() * toScene.m11() * ratio - implicitWidth()) <= 1 &&
           std::abs(paintedHeight() * toScene.m22() * ratio - implicitHeight()) <= 1;
}

QUrl LazyImage::Prerendered() const {
    const bool keepsShape = fillMode() == PreserveAspectFit;
    if (!sourceSize().isValid() || !sourceClipRect().isNull() || (!keepsShape && fillMode() != Stretch)) return {};
    return PrerenderedArt::Find(source(), sourceSize(), keepsShape);
}
