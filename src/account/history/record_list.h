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
    /// Replaces `records` and calls `draw`. A load that gives no records, refused or failed, leaves no rows of an
    /// earlier one to pass for the back end's answer, and the screen says that it failed. It lifts the overlay either
    /// way.
    template <typename Record>
    void Load(const QString& path, Order order, std::vector<Record>& records, std::function<void()> draw,
              RestClient::Failure failed = {}) {
        const auto fail = [=, this, &records](const QString& text) {
            records.clear();
            draw();
            Finish(State::Failed);
            if (failed && !text.isEmpty()) failed(text);
        };
        const auto answered = [=, this, &records](const BaseResponse<>& reply) {
            const auto rows = reply.status == 1 ? ReadRows<Record>(reply.data, order, path) : std::nullopt;
            if (!rows) return fail(reply.message);
            records = *rows;
            draw();
            Finish(records.empty() ? State::Empty : State::Shown);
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
