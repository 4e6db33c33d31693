#pragma once

#include <QJsonArray>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene_objects.h"
#include "platform/json.h"

/// Names the fields that a row cannot be shown without, as JSON_FIELDS names them.
#define ROW_NEEDS(...) static constexpr const char* rowNeeds = #__VA_ARGS__;

/// The most rows that a list keeps; older ones are left to the back end.
constexpr int kLongestList = 500;

/// Where the first row on screen comes from: the back end lists its histories oldest first.
enum class Order { AsReceived, NewestFirst };

namespace LongList {

/// The first needed field that a row lacks, or none.
QString MissingField(const QJsonValue& row, const QStringList& needed);
void LogLeftOut(const QString& list, const QString& why);

}  // namespace LongList

/// The rows of a JSON array in display order, at most kLongestList of them. A row that lacks a field that it needs or
/// cannot be read is left out and logged under the list's name. None unless the value is an array that is empty or has
/// a row that can be read: only a list that is given as empty is known to be empty.
template <typename Row>
std::optional<std::vector<Row>> ReadRows(const QJsonValue& list, Order order, const QString& name) {
    if (!list.isArray()) return std::nullopt;
    static const QStringList needed = [] {
        if constexpr (requires { Row::rowNeeds; }) return Json::SplitFieldNames(Row::rowNeeds);
        return QStringList();
    }();
    const QJsonArray array = list.toArray();
    const bool fromEnd = order == Order::NewestFirst;
    std::vector<Row> rows;
    for (qsizetype i = 0; i < array.size() && std::ssize(rows) < kLongestList; ++i) {
        const QJsonValue item = array[fromEnd ? array.size() - 1 - i : i];
        if (const QString missing = LongList::MissingField(item, needed); !missing.isEmpty()) {
            LongList::LogLeftOut(name, "it has no \"" + missing + "\"");
        } else if (Row row{}; !Json::Read(item, row)) {
            LongList::LogLeftOut(name, "it cannot be read");
        } else {
            rows.push_back(std::move(row));
        }
    }
    if (rows.empty() && !array.isEmpty()) return std::nullopt;
    return rows;
}

/// The same for an array that came as text, such as the game server's lists: none unless the text holds one.
template <typename Row>
std::optional<std::vector<Row>> ReadRowsIn(const QString& text, Order order, const QString& name) {
    const QJsonValue list = Json::Document(text.toUtf8());
    return list.isArray() ? ReadRows<Row>(list, order, name) : std::nullopt;
}

/// Gives a ListView its rows. The view makes a row from the template only when it scrolls into view and reuses the
/// rows that leave it, so that a list costs about a screenful of rows however long it is.
class RowFeed {
public:
    RowFeed() = default;
    RowFeed(const RowFeed&) = delete;
    ~RowFeed();

protected:
    /// Writes record `index` into a row that has come into view.
    using Fill = std::function<void(QQuickItem* row, int index)>;

    /// Shows `count` rows, all filled anew, from the first.
    void Show(QQuickItem* view, QQmlComponent* prefab, int count, Fill fill);

private:
    QPointer<QObject> _model;
    Fill _fill;
    QList<QMetaObject::Connection> _heard;
};

/// The records of a list and the rows that show them, whose component is Row. The records and the view's count change
/// only together, so that no row is filled from a record that has gone.
template <typename Row, typename Record>
class RowsOf : public RowFeed {
public:
    using FillRow = std::function<void(Row& row, const Record& record, int index)>;

    /// Shows these records in place of the last ones.
    void Show(QQuickItem* view, QQmlComponent* prefab, std::vector<Record> records, FillRow fill) {
        _records = std::move(records);
        RowFeed::Show(view, prefab, int(_records.size()), [this, fill = std::move(fill)](QQuickItem* item, int index) {
            Row* row = Find<Row>(item);
            if (row && fill && index < std::ssize(_records)) fill(*row, _records[size_t(index)], index);
        });
    }

    const std::vector<Record>& Records() const { return _records; }

private:
    std::vector<Record> _records;
};
