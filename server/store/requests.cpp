/*
 * Stores the answer given to an account's request and finds it again by account and request id,
 * leaving the transaction to the caller.
 */
#include "server/store/requests.h"

#include "server/store/store.h"

namespace Server {

std::optional<Answered> Requests::Find(AccountId account, const QString& id) {
    const auto row =
        _store.database.First("SELECT status, body FROM requests WHERE account = ? AND id = ?", {account, id});
    // Empty means that no answer is on record.
    if (!row) return {};
    return Answered{(*row)[0].toInt(), (*row)[1].toByteArray()};
}

bool Requests::Record(AccountId account, const QString& id, const Answered& answer) {
    return _store.database.Change("INSERT INTO requests (account, id, status, body) VALUES (?, ?, ?, ?)",
                                  {account, id, answer.status, answer.body});
}

}  // namespace Server
