#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace Server {

/// One SQLite connection. Statements are literals; values only ever travel as bound parameters.
class Database {
public:
    using Row = QVariantList;

    /// An empty path keeps the data in memory.
    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool IsOpen() const;

    std::vector<Row> Rows(const char* sql, const QVariantList& values = {});
    std::optional<Row> First(const char* sql, const QVariantList& values = {});
    /// The first column of the first row, or 0.
    qint64 Number(const char* sql, const QVariantList& values = {});
    /// True when the statement changed at least one row.
    bool Change(const char* sql, const QVariantList& values = {});

    /// Keeps the work only if it returns true and none of its statements failed. Calls nest, and a failed inner call
    /// fails the outer one.
    bool Transact(const std::function<bool()>& work);
    /// Runs the action once the current transaction has been kept, or at once outside of one.
    void AfterCommit(std::function<void()> action);

private:
    /// The number of changed rows, or -1 after an error.
    int Run(const char* sql, const QVariantList& values, std::vector<Row>* rows = nullptr);

    QString _connection;
    int _depth = 0;
    bool _failed = false;
    std::vector<std::function<void()>> _afterCommit;
};

}  // namespace Server
