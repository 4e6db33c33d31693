#pragma once

#include "server/table/table.h"

namespace Server {

/// A player's name in the zone is the account's id.
inline AccountId AccountOf(const User& user) { return user.Name().toInt(); }

/// Every open table. It answers the four join requests, and finds or makes a table for each.
class Tables : public QObject {
public:
    static constexpr auto TooPoor = "You do not have enough money for this table.";
    static constexpr auto TooManyWrongCodes = "Too many wrong codes. Try again in a few minutes.";
    /// Wrong codes that a player may type in `kWrongCodeSeconds` before joins by code are refused for a while.
    static constexpr int kWrongCodesAllowed = 10;
    static constexpr double kWrongCodeSeconds = 10 * 60;

    using Factory = std::function<std::unique_ptr<Table>(Tables&, const TableTerms&)>;

    struct Waiting {
        int seats;
        int fee;
        int people;
    };

    Zone& zone;
    Store& store;
    /// Read at each settlement.
    const int& houseSharePercent;
    /// Read at each join by code.
    int wrongCodesAllowed = kWrongCodesAllowed;

    Tables(Zone& zone, Store& store, const int& houseSharePercent);

    /// Opens a game for play.
    void Offer(Game game, Factory factory) { _factories[game] = std::move(factory); }

    Table* TableOf(const User& user) const;
    /// After a login and the join to the lobby: takes a player back to the table that kept the seat, if any.
    Table* Rejoin(User& user);

    /// What became of a game that went on while the player was away, said once.
    std::optional<QString> TakeNotice(AccountId account) {
        const auto node = _notices.extract(account);
        return node ? std::optional(node.mapped()) : std::nullopt;
    }

    /// The public Ludo tables that have not begun.
    std::vector<Waiting> WaitingForLudo() const;
    size_t Count() const { return _tables.size(); }

private:
    friend class Table;

    void JoinPublic(User& user, const std::optional<TableTerms>& terms);
    void JoinPrivate(User& user, Game game, const SFSObject& parameters);
    void Join(User& user, const TableTerms& terms);
    static void Refuse(User& user, const QString& message);
    bool CanAfford(AccountId account, const TableTerms& terms);
    void SweepSoon();

    std::map<Game, Factory> _factories;
    /// When each player typed a wrong code, in the last `kWrongCodeSeconds`, oldest first.
    std::map<AccountId, std::vector<double>> _wrongCodes;
    std::vector<std::unique_ptr<Table>> _tables;
    std::map<AccountId, QString> _notices;
};

}  // namespace Server
