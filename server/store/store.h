#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "server/store/accounts.h"
#include "server/store/database.h"
#include "server/store/ledger.h"
#include "server/store/pots.h"
#include "server/store/private_tables.h"
#include "server/store/requests.h"
#include "server/store/rewards.h"

namespace Server {

/// Everything that the local server remembers. Opening it refunds the pots that the last run left open.
class Store {
public:
    /// An empty folder keeps everything in memory.
    explicit Store(const QString& folder = {});

    /// Milliseconds since 1970.
    std::function<qint64()> now = QDateTime::currentMSecsSinceEpoch;
    /// Called once a change to an account's wallets has been committed.
    std::function<void(AccountId)> onWalletChange;
    /// The address that picture paths are appended to.
    QString pictureBase;

    Database database;
    Accounts accounts{*this};
    Ledger ledger{*this};
    Pots pots{*this};
    PrivateTables privateTables{*this};
    Rewards rewards{*this};
    Requests requests{*this};
};

}  // namespace Server
