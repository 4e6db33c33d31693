/*
 * Runs SQL on one uniquely named SQLite connection. Rows, First, Number and Change all go through
 * Run, which binds the values in order and raises _failed on an error. Transact reads that flag,
 * so a failed statement undoes the outermost transaction even when its caller ignored the result.
 */
#include "server/store/database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <utility>

namespace Server {

Database::Database(const QString& path) : _connection(QUuid::createUuid().toString()) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", _connection);
    database.setDatabaseName(path.isEmpty() ? ":memory:" : path);
    if (!database.open()) {
        qWarning() << "Cannot open" << path << database.lastError().text();
        return;
    }
    Rows("PRAGMA journal_mode = WAL");
    Rows("PRAGMA synchronous = NORMAL");
    Rows("PRAGMA foreign_keys = ON");
}

Database::~Database() { QSqlDatabase::removeDatabase(_connection); }

bool Database::IsOpen() const { return QSqlDatabase::database(_connection, false).isOpen(); }

int Database::Run(const char* sql, const QVariantList& values, std::vector<Row>* rows) {
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(QString::fromUtf8(sql));
    for (const QVariant& value : values) {
        // Qt would bind a default-made string as NULL.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.addBindValue(nullText ? QVariant(QString("")) : value);
    }
    if (!prepared || !query.exec()) {
        qWarning() << "Statement failed:" << sql << query.lastError().text();
        _failed = true;
        return -1;
    }
    while (rows && query.next()) {
        Row& row = rows->emplace_back();
        for (int column = 0, count = query.record().count(); column < count; ++column) row << query.value(column);
    }
    // Clamped so that -1 stays reserved for errors.
    return std::max(query.numRowsAffected(), 0);
}

std::vector<Database::Row> Database::Rows(const char* sql, const QVariantList& values) {
    std::vector<Row> rows;
    Run(sql, values, &rows);
    return rows;
}

std::optional<Database::Row> Database::First(const char* sql, const QVariantList& values) {
    const std::vector<Row> rows = Rows(sql, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

// SQL NULL converts to 0 as well, so a SUM over no rows reads as 0.
qint64 Database::Number(const char* sql, const QVariantList& values) {
    const std::optional<Row> row = First(sql, values);
    return row ? row->front().toLongLong() : 0;
}

bool Database::Change(const char* sql, const QVariantList& values) { return Run(sql, values) > 0; }

bool Database::Transact(const std::function<bool()>& work) {
    if (_depth++ == 0) {
        _failed = false;
        Run("BEGIN IMMEDIATE", {});
    }
    // After a failure, that of BEGIN included, further work is skipped. The flag outlives an inner
    // call and is cleared only when a new outermost one starts.
    if (_failed || !work()) _failed = true;
    if (--_depth > 0) return !_failed;

    // Emptied before the outcome is known: a rollback drops the actions, and an action may start a
    // transaction of its own, since _depth is 0 again.
    const auto actions = std::exchange(_afterCommit, {});
    if (_failed || Run("COMMIT", {}) < 0) {
        Run("ROLLBACK", {});
        return false;
    }
    for (const auto& action : actions) action();
    return true;
}

void Database::AfterCommit(std::function<void()> action) {
    if (_depth == 0) return action();
    _afterCommit.push_back(std::move(action));
}

}  // namespace Server
