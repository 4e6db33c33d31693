#include "engine/lazy_image.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/prerendered_art.h"

void LazyImage::load() {
    _isStale = true;
    polish();
}

void LazyImage::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickImage::itemChange(change, value);
    if (change == ItemVisibleHasChanged && _isStale) polish();
}

void LazyImage::updatePolish() {
    if (!isVisible() || !std::exchange(_isStale, false)) return;
    const QUrl prerendered = Prerendered();
    prerendered.isEmpty() ? QQuickImage::load()
                          : loadPixmap(prerendered, LoadPixmapOptions(HandleDPR | UseProviderOptions));
}

QUrl LazyImage::Prerendered() const {
    const bool keepsShape = fillMode() == PreserveAspectFit;
    if (!sourceSize().isValid() || !sourceClipRect().isNull() || (!keepsShape && fillMode() != Stretch)) return {};
    const double pixelRatio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    return PrerenderedArt::Find(source(), sourceSize() * pixelRatio, keepsShape);
}
