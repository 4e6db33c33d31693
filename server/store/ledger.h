#pragma once

#include <QString>
#include <vector>

#include "server/store/types.h"

namespace Server {

enum class EntryType { Admin, Game, Payment, Referral, Bonus, Refund, Other };

/// A row of an account's history. `type` and `status` are the codes that the client knows.
struct Entry {
    QString type;
    QString status;
    QString mode;
    Wallets change;
    qint64 createdAt;
};

struct Audit {
    /// All that came in from outside the tables, less all that left.
    qint64 issued = 0;
    qint64 wallets = 0;
    qint64 openPots = 0;
    qint64 house = 0;
    /// Accounts whose wallets differ from the sum of their history.
    int unexplainedAccounts = 0;
    /// Pots that hold, or paid out, other than what was put in.
    int unbalancedPots = 0;

    bool AddsUp() const { return wallets + openPots + house == issued && !unexplainedAccounts && !unbalancedPots; }
};

/// The only writer of wallets.
class Ledger {
public:
    explicit Ledger(Store& store) : _store(store) {}

    /// Changes the wallets and writes the history row in one transaction. Refuses to overdraw any wallet. A change of
    /// nothing succeeds and leaves no row.
    bool Post(AccountId account, EntryType type, const Wallets& change, const QString& mode = {}, PotId pot = 0);
    /// A history row for a payment that failed or was cancelled. No money moves.
    bool NoteUnpaid(AccountId account, int amount, bool cancelled);
    /// The newest kHistoryRows, oldest first.
    std::vector<Entry> History(AccountId account);

    Audit Check();

private:
    bool AddRow(AccountId account, EntryType type, const char* status, const Wallets& change, const QString& mode,
                PotId pot);

    Store& _store;
};

}  // namespace Server
