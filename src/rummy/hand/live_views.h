#pragma once

#include "engine/scene_objects.h"

// A destroyed item lasts until the end of the frame. Hands and lists are read and rebuilt within one frame, so what is
// removed from them is hidden at once and no longer counts.
namespace Rummy {

inline void Remove(QQuickItem* item) {
    item->setVisible(false);
    Destroy(item);
}

inline void RemoveChildren(const QQuickItem* container) {
    for (QQuickItem* child : container->childItems()) Remove(child);
}

/// The component T of each child that has one and is not removed.
template <typename T>
QList<QPointer<T>> LiveViews(const QQuickItem* container) {
    QList<QPointer<T>> views;
    for (QQuickItem* child : container->childItems()) {
        T* view = child->findChild<T*>({}, Qt::FindDirectChildrenOnly);
        if (view && ::IsActiveSelf(child)) views.append(view);
    }
    return views;
}

}  // namespace Rummy
