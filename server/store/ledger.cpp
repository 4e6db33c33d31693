/*
 * Moves money in and out of wallets and keeps a history row for each move, so that Check can
 * recompute the balances from the rows. Post pairs the wallet update with AddRow in one
 * transaction, while NoteUnpaid writes a row alone. Pots calls Post inside its own transactions,
 * where a refusal undoes the whole operation.
 */
#include "server/store/ledger.h"

#include "server/store/store.h"

namespace Server {

bool Ledger::Post(AccountId account, EntryType type, const Wallets& change, const QString& mode, PotId pot) {
    // House players' stakes pass here with a change of nothing; the UPDATE below would refuse
    // them.
    if (change == Wallets{}) return true;
    Database& database = _store.database;
    return database.Transact([&] {
        database.AfterCommit([this, account] {
            if (_store.onWalletChange) _store.onWalletChange(account);
        });
        // The conditions sit in the UPDATE itself: with 30 in main, a change of -50 matches no
        // row, so Change returns false and no history is written.
        return database.Change(
                   "UPDATE accounts SET main = main + ?, win = win + ?, extra = extra + ?"
                   " WHERE id = ? AND NOT house AND main + ? >= 0 AND win + ? >= 0 AND extra + ? >= 0",
                   {change.main, change.win, change.extra, account, change.main, change.win, change.extra}) &&
               AddRow(account, type, "S", change, mode, pot);
    });
}

bool Ledger::NoteUnpaid(AccountId account, int amount, bool cancelled) {
    return AddRow(account, EntryType::Payment, cancelled ? "C" : "F", {.main = amount}, "play money", 0);
}

bool Ledger::AddRow(AccountId account, EntryType type, const char* status, const Wallets& change, const QString& mode,
                    PotId pot) {
    // Indexed by EntryType, so the order must follow the enum.
    constexpr const char* codes[] = {"A", "G", "P", "REF", "B", "R", "O"};
    // Pot 0 is stored as NULL, which is how Check tells money from outside from money moved by a
    // pot.
    return _store.database.Change(
        "INSERT INTO ledger (account, type, status, mode, main, win, extra, pot, created_at)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, NULLIF(?, 0), ?)",
        {account, codes[int(type)], status, mode, change.main, change.win, change.extra, pot, _store.now()});
}

std::vector<Entry> Ledger::History(AccountId account) {
    std::vector<Entry> entries;
    for (const auto& row : _store.database.Rows(
             "SELECT type, status, mode, main, win, extra, created_at FROM (SELECT * FROM ledger WHERE account = ?"
             " ORDER BY id DESC LIMIT ?) ORDER BY id",
             {account, kHistoryRows})) {
        entries.push_back({row[0].toString(), row[1].toString(), row[2].toString(),
                           Wallets{row[3].toInt(), row[4].toInt(), row[5].toInt()}, row[6].toLongLong()});
    }
    return entries;
}

Audit Ledger::Check() {
    Database& database = _store.database;
    // After a gift of 100 and a stake of 40, issued is 100, wallets 60 and openPots 40. TOTAL
    // gives 0 where SUM gives NULL, so an account without history is still compared.
    return {
        .issued = database.Number("SELECT SUM(main + win + extra) FROM ledger WHERE status = 'S' AND pot IS NULL"),
        .wallets = database.Number("SELECT SUM(main + win + extra) FROM accounts"),
        .openPots = database.Number("SELECT SUM(main + win + extra + house) FROM stakes"),
        .house = database.Number("SELECT SUM(amount) FROM house_ledger"),
        .unexplainedAccounts = int(database.Number(
            "SELECT COUNT(*) FROM accounts WHERE (main, win, extra) != (SELECT TOTAL(main), TOTAL(win), TOTAL(extra)"
            " FROM ledger WHERE account = accounts.id AND status = 'S')")),
        .unbalancedPots = int(database.Number(
            "SELECT COUNT(*) FROM (SELECT pot FROM ("
            " SELECT pot, main + win + extra AS amount FROM ledger WHERE pot IS NOT NULL"
            " UNION ALL SELECT pot, amount FROM house_ledger"
            " UNION ALL SELECT pot, main + win + extra + house FROM stakes JOIN pots ON id = pot WHERE open"
            ") GROUP BY pot HAVING SUM(amount) != 0)")),
    };
}

}  // namespace Server
