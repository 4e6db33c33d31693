#pragma once

#include <QQmlComponent>
#include <algorithm>
#include <vector>

#include "account/account_screen.h"
#include "engine/scene_objects.h"

/// One row of a list; `Parent` is the item that is shown and hidden.
class RecordRow : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    QQuickItem* Parent() const { return item(); }
};

/// A screen that lists what the back end has on record.
class RecordList : public AccountScreen {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* emptyState MEMBER emptyState REQUIRED)

public:
    QQuickItem* emptyState = nullptr;

protected:
    enum class Order { NewestFirst, AsReceived };

    /// Replaces `records` and calls `draw`, unless the back end refuses. It lifts the overlay either way.
    template <typename Record>
    void Load(const QString& path, Order order, std::vector<Record>& records, std::function<void()> draw,
              RestClient::Failure failed = {}) {
        const auto answered = [=, this, &records](const BaseResponse<std::vector<Record>>& reply) {
            if (reply.status == 1) {
                records = reply.data;
                if (order == Order::NewestFirst) std::ranges::reverse(records);
                draw();
            }
            Finish(records.empty());
        };
        RestClient::Post<std::vector<Record>>(visit(), path, {TokenField()}, answered, [=, this](const QString& text) {
            // Nothing is known of the records, so the screen must not say that there are none.
            Finish(false);
            if (failed) failed(text);
        });
    }

    /// Fills the rows held in order, makes as many more as it takes, and hides the rest.
    template <typename Row, typename Fill>
    static void Refresh(size_t count, QList<Row*>& rows, QQmlComponent* prefab, QQuickItem* parent, Fill fill) {
        while (size_t(rows.size()) < count) rows << Instantiate<Row>(prefab, parent);
        for (int i = 0; i < rows.size(); ++i) {
            rows[i]->Parent()->setVisible(size_t(i) < count);
            if (size_t(i) < count) fill(*rows[i], i);
        }
    }

private:
    void Finish(bool isEmpty);
};

/// A record's time in the device's zone, or "--" when it cannot be read.
QString DateText(const QString& createdAt, const QString& pattern);
QString ShortTimeText(const QString& createdAt);
