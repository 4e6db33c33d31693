#pragma once

#include <QQmlComponent>
#include <vector>

#include "account/account_screen.h"
#include "foundation/kit/long_list.h"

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
    /// Loads the records into `rows`. A load that gives no records, refused or failed, leaves no rows of an earlier one
    /// to pass for the back end's answer, and the screen says that it failed. It lifts the overlay either way. The
    /// back key leaves the screen while it waits, and the answer is then given up.
    template <typename Row, typename Record>
    void Load(const QString& path, Order order, RowsOf<Row, Record>& rows, QQuickItem* view, QQmlComponent* prefab,
              typename RowsOf<Row, Record>::FillRow fill, RestClient::Failure failed = {}) {
        const auto fail = [=, this, &rows](const QString& text) {
            rows.Show(view, prefab, {}, fill);
            Finish(State::Failed);
            if (failed && !text.isEmpty()) failed(text);
        };
        const auto answered = [=, this, &rows](const BaseResponse<>& reply) {
            auto read = reply.status == 1 ? ReadRows<Record>(reply.data, order, path) : std::nullopt;
            if (!read) return fail(reply.message);
            const bool empty = read->empty();
            rows.Show(view, prefab, std::move(*read), fill);
            Finish(empty ? State::Empty : State::Shown);
        };
        RestClient::Post(visit(), path, {TokenField()}, answered, fail);
    }

private:
    enum class State { Shown, Empty, Failed };
    void Finish(State state);
};

/// A record's time in the device's zone, or "--" when it cannot be read.
QString DateText(const QString& createdAt, const QString& pattern);
QString ShortTimeText(const QString& createdAt);
