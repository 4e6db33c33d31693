#include "engine/lazy_image.h"

void LazyImage::load() {
    _isStale = true;
    polish();
}

void LazyImage::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickImage::itemChange(change, value);
    if (change == ItemVisibleHasChanged && _isStale) polish();
}

void LazyImage::updatePolish() {
    if (isVisible() && std::exchange(_isStale, false)) QQuickImage::load();
}
