/*
 * Finds or opens a table for each player who asks to join one, and deletes tables once they have
 * closed. The four join commands first turn a request into TableTerms, public ones from checked
 * request fields and private ones from the booking behind the code. Join then takes the player out
 * of any table they sit at, checks the account and its means, and seats them at a table with equal
 * terms or at a new one from the game's factory.
 */
#include "server/table/tables.h"

#include "server/store/stakes.h"

namespace Server {

namespace {

constexpr int RummySeats = 6;
constexpr int JoinRefusedCode = 21;

std::optional<TableTerms> LudoTerms(const SFSObject& request) {
    // A missing fee becomes -1, which is in no stake row; 0 would pass as the free table.
    const int fee = request.GetInt("boot_amount").value_or(-1);
    const int seats = request.GetInt("max_players").value_or(0);
    if (!FindLudoStake(fee) || seats < 2 || seats > 4) return std::nullopt;
    return TableTerms{Game::Ludo, fee, seats};
}

std::optional<TableTerms> RummyTerms(const SFSObject& request) {
    const int points = request.GetInt("points").value_or(0);
    if (points < 1 || points > kHighestPointValue) return std::nullopt;
    return TableTerms{Game::Rummy, points, RummySeats};
}

}  // namespace

Tables::Tables(Zone& zone, Store& store, const int& houseSharePercent)
    : zone(zone), store(store), houseSharePercent(houseSharePercent) {
    zone.Handle("req::join::ludo", [this](User& user, const SFSObject& p) { JoinPublic(user, LudoTerms(p)); });
    zone.Handle("req::join::rummy", [this](User& user, const SFSObject& p) { JoinPublic(user, RummyTerms(p)); });
    zone.Handle("req::join::private", [this](User& user, const SFSObject& p) { JoinPrivate(user, Game::Ludo, p); });
    zone.Handle("req::join::rummy::private",
                [this](User& user, const SFSObject& p) { JoinPrivate(user, Game::Rummy, p); });
}

Table* Tables::TableOf(const User& user) const {
    const auto found = std::ranges::find_if(_tables, [&](const auto& table) { return table->SeatOf(user); });
    return found == _tables.end() ? nullptr : found->get();
}

Table* Tables::Rejoin(User& user) {
    // The seat was kept while the player was away, so joining the room again is enough, and no
    // stake is taken. Null means that they sit nowhere.
    Table* table = TableOf(user);
    if (table) table->GetRoom().Join(user);
    return table;
}

std::vector<Tables::Waiting> Tables::WaitingForLudo() const {
    std::vector<Waiting> rows;
    for (const auto& table : _tables) {
        const TableTerms& terms = table->Terms();
        if (terms.game == Game::Ludo && !terms.IsPrivate() && table->HasRoom()) {
            rows.push_back({terms.seats, terms.fee, table->CountPeople()});
        }
    }
    return rows;
}

void Tables::JoinPublic(User& user, const std::optional<TableTerms>& terms) {
    terms ? Join(user, *terms) : Refuse(user, "There is no such table.");
}

// The code alone decides the stake and the size: the client cannot know them before it has joined. A player who has
// typed many wrong codes of late is not let in even by a right one, so that the codes cannot be tried one by one.
void Tables::JoinPrivate(User& user, Game game, const SFSObject& parameters) {
    const double now = zone.GetClock().Seconds();
    // Clears out old entries for all players, not just this one, so the map does not grow with
    // people who stopped trying. A player whose last entry has expired is removed altogether.
    for (auto player = _wrongCodes.begin(); player != _wrongCodes.end();) {
        std::erase_if(player->second, [&](double typedAt) { return typedAt <= now - kWrongCodeSeconds; });
        player = player->second.empty() ? _wrongCodes.erase(player) : std::next(player);
    }
    // Checked before the code is looked up, so a refusal here says nothing about whether the code
    // exists. Such refused tries are not added to the list, so the wait does not grow with them.
    const auto wrong = _wrongCodes.find(AccountOf(user));
    if (wrong != _wrongCodes.end() && std::ssize(wrong->second) >= wrongCodesAllowed) {
        return Refuse(user, TooManyWrongCodes);
    }

    const QString code = GetText(parameters, "private_code").value_or(QString());
    const auto booked = store.privateTables.Find(game, code);
    if (!booked) {
        _wrongCodes[AccountOf(user)].push_back(now);
        return Refuse(user, "There is no table with this code.");
    }
    Join(user, {game, booked->fee, game == Game::Rummy ? RummySeats : booked->players, code, booked->owner});
}

void Tables::Join(User& user, const TableTerms& terms) {
    // Happens before the checks below, so a player who is then refused has already given up the
    // old seat.
    if (Table* current = TableOf(user)) current->GetRoom().Leave(user);
    const auto account = store.accounts.Find(AccountOf(user));
    if (!account || !_factories.contains(terms.game)) return Refuse(user, "This game is not available.");
    if (!CanAfford(account->id, terms)) return Refuse(user, TooPoor);

    for (const auto& table : _tables) {
        // A finished table is passed over, so the same private code can open a new table while
        // players linger at the old one. A full public table is passed over too, but a full
        // private one ends the search, since a second table under its code would split the group.
        if (table->Terms() != terms || table->CurrentPhase() >= Table::Phase::Finished) continue;
        if (table->HasRoom()) return table->Sit(user, *account);
        if (terms.IsPrivate()) return Refuse(user, "This table is full, or its game has begun.");
    }
    // The table goes into the list before anyone sits down, so that TableOf can find its players
    // from the first moment.
    _tables.emplace_back(_factories[terms.game](*this, terms))->Sit(user, *account);
}

// The refusal lifts the client's overlay, and the error takes a Ludo player back to the lobby.
void Tables::Refuse(User& user, const QString& message) {
    user.RefuseJoin(JoinRefusedCode, message);
    user.Send("error", {{"message", message}, {"back_to_lobby", true}});
}

bool Tables::CanAfford(AccountId account, const TableTerms& terms) {
    return store.pots.CanAfford(account, {terms.game, {}, terms.fee, terms.IsPrivate()}, terms.Stake());
}

// Put off, since a table that has closed is still on the stack.
void Tables::SweepSoon() {
    zone.GetClock().After(this, 0, [this] {
        // Removes every table closed by now, so when several close together the first sweep takes
        // them all and the others find nothing.
        std::erase_if(_tables, [](const auto& table) { return table->CurrentPhase() == Table::Phase::Closed; });
    });
}

}  // namespace Server
