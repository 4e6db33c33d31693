/*
 * Makes, destroys, moves and looks up items of a scene. Instantiate splits creation in two, so
 * that the parent and the initial properties are in place before the item completes, and then has
 * Lifecycle wake the components. Destruction is handed to Lifecycle, either queued or at once.
 */
#include "engine/scene_objects.h"

#include <private/qquickitem_p.h>

#include "engine/stage.h"
#include "engine/world.h"

QQuickItem* Instantiate(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties) {
    QQmlContext* context = prefab->creationContext();
    QObject* object = prefab->beginCreate(context ? context : prefab->engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning().noquote() << "Could not make an item from" << prefab->url().toString() << prefab->errorString();
        // A creation that was begun has to be completed, even for an object of the wrong type that
        // is deleted next.
        if (object) prefab->completeCreate();
        delete object;
        return nullptr;
    }
    SetParent(item, parent);
    prefab->setInitialProperties(item, properties);
    prefab->completeCreate();
    if (prefab->isError()) qWarning().noquote() << prefab->errorString();
    Lifecycle::WakeNew();
    return item;
}

QQuickItem* Instantiate(const QUrl& file, QQuickItem* parent, const QVariantMap& properties) {
    return Instantiate(Stage::Instance().Template(file), parent, properties);
}

void Destroy(QObject* object) { Lifecycle::DestroyAtEndOfFrame(object); }
void DestroyImmediate(QObject* object) { Lifecycle::DestroyNow(object); }

void SetParent(QQuickItem* item, QQuickItem* parent, bool keepWorldPosition) {
    // Read before the move, since the new parent changes what the local position means.
    const QPointF position = keepWorldPosition ? WorldPosition(item) : QPointF();
    // The QObject parent owns the item; the parent item places and draws it. Both have to change
    // together.
    item->setParent(parent);
    item->setParentItem(parent);
    if (keepWorldPosition) SetWorldPosition(item, position);
}

int SiblingIndex(const QQuickItem* item) { return item->parentItem()->childItems().indexOf(item); }

void SetSiblingIndex(QQuickItem* item, int index) {
    QList<QQuickItem*> others = item->parentItem()->childItems();
    // The index counts without the item itself: moving A to 1 in A, B, C leaves B, C, and stacking
    // before C gives B, A, C. An index below 0 means first, one past the end means last.
    others.removeOne(item);
    if (index < others.size()) {
        item->stackBefore(others[std::max(index, 0)]);
    } else if (!others.isEmpty()) {
        item->stackAfter(others.last());
    }
}

bool IsActiveSelf(QQuickItem* item) { return QQuickItemPrivate::get(item)->explicitVisible; }

QQuickItem* FindItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name)) return found;
    }
    return nullptr;
}
