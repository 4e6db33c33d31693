/*
 * Hands out random numeric codes for private tables and looks them up until they expire. Create
 * clears expired rows as it goes, and Find applies the same time limit itself, because such rows
 * stay until the next Create.
 */
#include "server/store/private_tables.h"

#include <QRandomGenerator>

#include "server/store/store.h"

namespace Server {

constexpr qint64 kCodeLifetime = 24 * 60 * 60 * 1000;

QString PrivateTables::Create(const PrivateTable& table) {
    _store.database.Change("DELETE FROM private_tables WHERE created_at <= ?", {_store.now() - kCodeLifetime});
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The upper bound is exclusive, so codes run from 100000 to 999999.
        const QString code = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
        // A code already in use is ignored and changes no row, which leads to another attempt.
        // After 20 the caller gets an empty text.
        if (_store.database.Change("INSERT OR IGNORE INTO private_tables (code, game, owner, players, fee, created_at)"
                                   " VALUES (?, ?, ?, ?, ?, ?)",
                                   {code, int(table.game), table.owner, table.players, table.fee, _store.now()})) {
            return code;
        }
    }
    return {};
}

std::optional<PrivateTable> PrivateTables::Find(Game game, const QString& code) {
    const auto row = _store.database.First(
        "SELECT owner, players, fee FROM private_tables WHERE code = ? AND game = ? AND created_at > ?",
        {code, int(game), _store.now() - kCodeLifetime});
    if (!row) return {};
    return PrivateTable{game, row->at(0).toInt(), row->at(1).toInt(), row->at(2).toInt()};
}

void PrivateTables::Close(const QString& code) {
    _store.database.Change("DELETE FROM private_tables WHERE code = ?", {code});
}

}  // namespace Server
