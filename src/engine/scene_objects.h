#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/scene_component.h"

/// Makes a copy of a template as the last child of `parent` and wakes its components. Null if the template is broken.
QQuickItem* Instantiate(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties = {});
QQuickItem* Instantiate(const QUrl& file, QQuickItem* parent, const QVariantMap& properties = {});

/// Destroys an item with everything below it, or one component, at the end of the frame.
void Destroy(QObject* object);
/// Never from a handler of the object itself or of anything below it.
void DestroyImmediate(QObject* object);

/// Moves an item under another one, which then also owns it.
void SetParent(QQuickItem* item, QQuickItem* parent, bool keepWorldPosition = false);
int SiblingIndex(const QQuickItem* item);
void SetSiblingIndex(QQuickItem* item, int index);

/// Whether the item itself is set visible, whatever its ancestors are.
bool IsActiveSelf(QQuickItem* item);
/// The first item with this objectName, at or below `item`.
QQuickItem* FindItem(QQuickItem* item, const QString& name);

/// Every T declared in `item` or below it, active or not, in drawing order.
template <typename T>
QList<T*> FindAll(const QQuickItem* item) {
    if (!item) return {};
    QList<T*> found = item->findChildren<T*>(Qt::FindDirectChildrenOnly);
    for (const QQuickItem* child : item->childItems()) found += FindAll<T>(child);
    return found;
}

/// The first T declared in `item` or below it.
template <typename T>
T* Find(const QQuickItem* item) {
    if (!item) return nullptr;
    T* own = item->findChild<T*>({}, Qt::FindDirectChildrenOnly);
    return own ? own : FindAll<T>(item).value(0);
}

/// Makes a copy of a template and gives its component T.
template <typename T>
T* Instantiate(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties = {}) {
    return Find<T>(Instantiate(prefab, parent, properties));
}

/// Gives an item a component from code; it wakes at once if the item is active.
template <typename T>
T* AddComponent(QQuickItem* item) {
    auto* component = new T;
    component->setParent(item);
    component->classBegin();
    component->componentComplete();
    Lifecycle::WakeNew();
    return component;
}
