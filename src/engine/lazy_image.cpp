#include "engine/lazy_image.h"

#include <private/qquickimage_p_p.h>

#include "engine/prerendered_art.h"

namespace {

class LazyImagePrivate : public QQuickImagePrivate {
    // The size asked for is in pixels already, so the image holds one pixel for each of them.
    bool updateDevicePixelRatio(qreal) override {
        devicePixelRatio = 1;
        return true;
    }
};

}  // namespace

LazyImage::LazyImage(QQuickItem* parent) : QQuickImage(*new LazyImagePrivate, parent) {}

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
    prerendered.isEmpty() ? QQuickImage::load()
                          : loadPixmap(prerendered, LoadPixmapOptions(HandleDPR | UseProviderOptions));
}

QUrl LazyImage::Prerendered() const {
    const bool keepsShape = fillMode() == PreserveAspectFit;
    if (!sourceSize().isValid() || !sourceClipRect().isNull() || (!keepsShape && fillMode() != Stretch)) return {};
    return PrerenderedArt::Find(source(), sourceSize(), keepsShape);
}
