#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "server/store/types.h"

namespace Server {

/// The first answer to a request that a device marked with an id of its own, so that a repeat is answered and not
/// done again.
struct Answered {
    int status;
    QByteArray body;
};

/// Ids are each account's own. Record an answer in the transaction of the work that it tells of, so that a request
/// whose work was undone leaves no trace and its repeat is done afresh.
class Requests {
public:
    explicit Requests(Store& store) : _store(store) {}

    std::optional<Answered> Find(AccountId account, const QString& id);
    bool Record(AccountId account, const QString& id, const Answered& answer);

private:
    Store& _store;
};

}  // namespace Server
