#pragma once

#include <QString>
#include <optional>

#include "server/store/types.h"

namespace Server {

struct PrivateTable {
    Game game = Game::Ludo;
    AccountId owner = 0;
    int players = 2;
    /// Ludo's entry fee, or Rummy's point value.
    int fee = 0;
};

/// The codes that friends join by. A code lasts until it is closed, or for a day.
class PrivateTables {
public:
    explicit PrivateTables(Store& store) : _store(store) {}

    /// A new six-digit code, or an empty text.
    QString Create(const PrivateTable& table);
    std::optional<PrivateTable> Find(Game game, const QString& code);
    void Close(const QString& code);

private:
    Store& _store;
};

}  // namespace Server
