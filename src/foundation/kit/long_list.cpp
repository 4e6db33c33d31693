#include "foundation/kit/long_list.h"

#include <private/qqmldelegatemodel_p.h>

#include <QQmlContext>

#include "engine/log.h"

QString LongList::MissingField(const QJsonValue& row, const QStringList& needed) {
    for (const QString& field : needed) {
        if (const QJsonValue value = row[field]; value.isUndefined() || value.isNull()) return field;
    }
    return {};
}

void LongList::LogLeftOut(const QString& list, const QString& why) {
    Log::Error(list + " left out a row, since " + why);
}

namespace {

constexpr char kIndex[] = "rowFeedIndex";

/// Puts a row among its siblings by its place in the list, since reuse mixes them, and a reader of the screen takes
/// them in the order in which they are drawn.
void KeepInOrder(QQuickItem* row, int index) {
    row->setProperty(kIndex, index);
    QQuickItem* before = nullptr;
    for (QQuickItem* sibling : row->parentItem() ? row->parentItem()->childItems() : QList<QQuickItem*>()) {
        const QVariant place = sibling->property(kIndex);
        if (sibling == row || !place.isValid()) continue;
        if (place.toInt() > index) return row->stackBefore(sibling);
        before = sibling;
    }
    if (before) row->stackAfter(before);
}

}  // namespace

RowFeed::~RowFeed() {
    // The view may outlive its feed.
    for (const auto& connection : _heard) QObject::disconnect(connection);
}

void RowFeed::Show(QQuickItem* view, QQmlComponent* prefab, int count, Fill fill) {
    _fill = std::move(fill);
    auto* model = qobject_cast<QQmlDelegateModel*>(_model);
    if (!model) {
        model = new QQmlDelegateModel(qmlContext(view), view);
        model->classBegin();
        model->setDelegate(prefab);
        model->componentComplete();
        const auto filled = [this](int index, QObject* row) {
            auto* item = qobject_cast<QQuickItem*>(row);
            item->setVisible(true);
            KeepInOrder(item, index);
            if (_fill) _fill(item, index);
        };
        // A row kept for reuse stays where it last was, with what it last showed.
        const auto pooled = [](int, QObject* row) { qobject_cast<QQuickItem*>(row)->setVisible(false); };
        _heard << QObject::connect(model, &QQmlInstanceModel::createdItem, model, filled)
               << QObject::connect(model, &QQmlInstanceModel::itemReused, model, filled)
               << QObject::connect(model, &QQmlInstanceModel::itemPooled, model, pooled);
        _model = model;
        view->setProperty("model", QVariant::fromValue<QObject*>(model));
    }
    // Emptied first, or a reply with as many rows as the last would leave the rows as they were.
    model->setModel(0);
    model->setModel(count);
    // The view keeps where it was scrolled to across a new model, which would hide the first rows.
    QMetaObject::invokeMethod(view, "positionViewAtBeginning");
}
