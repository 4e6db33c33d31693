/*
 * Runs a game table from the first seat taken to its closing. Joins, departures, first messages
 * and sit-outs lead to Review, which compares the seats with the seating rules and then starts or
 * stops the count-down, calls in house players or closes the table. When the count-down ends,
 * Start drops those who cannot play, takes the stakes in one transaction and hands over to the
 * game's StartGame. During play Review does nothing and departures go to OnLeftGame instead; the
 * game calls Settle and then AwaitNextGame or Finish, which lead back to Review.
 */
#include "server/table/table.h"

#include "server/store/stakes.h"
#include "server/table/tables.h"

namespace Server {

namespace {

constexpr double HouseDelaySeconds = 3;
constexpr auto Away = "The game began while your connection was down, and you paid nothing for it.";
constexpr auto NotArrived = "The game began before you reached the table, and you paid nothing for it.";

/// Longer than a private code, so that nobody takes it for one.
QString NewTableNumber() { return QString::number(QRandomGenerator::global()->bounded(10'000'000, 100'000'000)); }

RoomSettings RoomFor(const TableTerms& terms) {
    const QString game = terms.game == Game::Ludo ? "Ludo" : "Rummy";
    return {.name = game + ' ' + NewTableNumber(),
            .group = game,
            .maxUsers = terms.seats,
            .isGame = true,
            .isHidden = terms.IsPrivate()};
}

SFSObject Notification(const QString& state, int time, SFSObject extras = {}) {
    return extras.Put("game-state", state).Put("time", time);
}

}  // namespace

// Rummy at 5 a point stakes 5 * 80 = 400, the most a hand can cost, while a Ludo fee of 250 stakes
// 250 as it stands.
int TableTerms::Stake() const { return game == Game::Rummy ? fee * kRummyPointCap : fee; }

// The label and the room are built from _terms, not from the parameter, which has been moved from
// by then. This relies on _terms being declared before both of them.
Table::Table(Tables& tables, TableTerms terms, SeatingRules rules)
    : _tables(tables),
      _terms(std::move(terms)),
      _rules(std::move(rules)),
      _label(_terms.IsPrivate() ? _terms.code : NewTableNumber()),
      _room(tables.zone.CreateRoom(RoomFor(_terms))) {
    _room.SetVariables({{"gameState", "Stop"}, {"time", 0}, {"boot", _terms.fee}});
    _room.onLeft = [this](User& user) { Vacate(user); };
    _room.keepsAbsentUser = [this](User&) { return _phase == Phase::Playing; };
    _room.onHeardFrom = [this](User& user) { TakeUp(user); };
    // The Rummy table asks for the chips as it takes up its seat.
    Handle("control.chips", [this](Seat& seat, const SFSObject&) { SendChips(seat); });
}

Seat* Table::SeatOf(const User& user) {
    for (auto& [slot, seat] : _seats) {
        if (&seat.user == &user) return &seat;
    }
    return nullptr;
}

Seat* Table::SeatAt(int slot) {
    const auto found = _seats.find(slot);
    return found == _seats.end() ? nullptr : &found->second;
}

int Table::CountPeople() const {
    return static_cast<int>(std::ranges::count_if(_seats, [](const auto& entry) { return !entry.second.isHouse; }));
}

// Compares phases by their order in the enum, so a new phase must be placed with care. House
// players fill seats here like anyone else.
bool Table::HasRoom() const {
    const bool isOpen = _phase < Phase::Playing || (_phase == Phase::Playing && _rules.seatsDuringPlay);
    return isOpen && std::ssize(_seats) < _terms.seats;
}

Clock& Table::GetClock() const { return _tables.zone.GetClock(); }
Store& Table::GetStore() const { return _tables.store; }

// Close destroys the timer owner, and from then on this gives back an empty Timer, so code still
// running in a closed table cannot start anything new.
Timer Table::After(double seconds, std::function<void()> call) {
    return _timerOwner ? GetClock().After(_timerOwner.get(), seconds, std::move(call)) : Timer();
}

Timer Table::Every(double seconds, std::function<void()> call) {
    return _timerOwner ? GetClock().Every(_timerOwner.get(), seconds, std::move(call)) : Timer();
}

// Messages from a user without a seat are dropped silently, so handlers can count on a valid Seat.
void Table::Handle(const QString& command, std::function<void(Seat&, const SFSObject&)> handler) {
    _room.Handle(command, [this, handler](User& sender, const SFSObject& parameters) {
        if (Seat* seat = SeatOf(sender)) handler(*seat, parameters);
    });
}

void Table::Refuse(Seat& seat, const QString& message) { seat.user.Send("error", {{"message", message}}); }

void Table::SetGameState(const QString& state, int time, SFSObject extras) {
    _room.SetVariables({{"time", time}, {"gameState", state}});
    _room.Broadcast("notification", Notification(state, time, std::move(extras)));
}

void Table::SitOut(Seat& seat, bool sitsOut) {
    seat.sitsOut = sitsOut;
    Review();
}

bool Table::MoveSeat(Seat& seat, int slot) {
    const bool exists = std::ranges::find(_rules.slotOrder, slot) != _rules.slotOrder.end();
    if (!exists || _seats.contains(slot) || _phase >= Phase::Playing) return false;
    // Taking out the map node and putting it back under a new key leaves the Seat object where it
    // is, so pointers and references to it survive. The key and the seat's own slot must change
    // together, since Vacate finds the node by the slot. The insertion cannot fail, as the slot
    // was found free above.
    auto node = _seats.extract(seat.slot);
    node.key() = node.mapped().slot = slot;
    _seats.insert(std::move(node)).position->second.user.SetVariables({{"slot", slot}});
    return true;
}

void Table::StartWith(int players) {
    _rules.playersToStart = players;
    Review();
}

// Writes the messages and removes the player, but moves no money: the game must see to it that the
// pot agrees with `kept`. With 100 kept of a stake of 400, the text says that the other 300 is
// back in the wallet.
void Table::RemoveForTimeout(Seat& seat, int kept) {
    const int stake = _terms.Stake();
    const QString what = _terms.game == Game::Ludo ? "the game" : "the hand";
    const QString cost = kept >= stake
                             ? QString("Your stake of ₹%1 was kept.").arg(stake)
                             : QString("₹%1 of your ₹%2 stake was kept, and the other ₹%3 is back in your wallet.")
                                   .arg(kept)
                                   .arg(stake)
                                   .arg(stake - kept);
    const QString dropped = QString("dropped from %1 for missing your turns. %2").arg(what, cost);
    if (!seat.user.IsConnected()) _tables._notices[seat.account] = "While you were away, you were " + dropped;
    seat.user.SetVariables({{.name = "timeout", .value = true, .isPrivate = true},
                            {.name = "timeoutMessage", .value = "You were " + dropped, .isPrivate = true}});
    // Leaving leads to Vacate, which takes the seat out of the map, so `seat` must not be used
    // after this.
    _room.Leave(seat.user);
}

void Table::Dismiss(Seat& seat, const QString& message) {
    // The Ludo table leaves on the first of these, the Rummy table on the second.
    seat.user.Send("error", {{"message", message}, {"back_to_lobby", true}});
    seat.user.Send("user_left", {{"username", seat.user.Name()}});
    _room.Leave(seat.user);
}

int Table::AfterHouseShare(int winnings) const {
    // Adding 50 before the division rounds halves up: at a share of 5 percent, winnings of 250
    // give (23750 + 50) / 100 = 238. The product is taken in 64 bits because large winnings times
    // 100 would overflow an int.
    return static_cast<int>((qint64{winnings} * (100 - _tables.houseSharePercent) + 50) / 100);
}

bool Table::Settle(const std::vector<Outcome>& outcomes) {
    // The pot is cleared before it is paid, so a second call cannot name it again.
    const PotId pot = std::exchange(_pot, 0);
    const bool settled = GetStore().pots.Settle(pot, outcomes);
    if (!settled) {
        qWarning("Pot %d could not be settled, and is refunded", pot);
        GetStore().pots.Refund(pot);
    }
    RefreshChips();
    return settled;
}

void Table::AwaitNextGame() {
    EndPlay(Phase::Waiting);
    // Ending play may have closed the table or begun the next count-down, and then "Stop" would be
    // wrong.
    if (_phase == Phase::Waiting) SetGameState("Stop", 0);
}

void Table::Finish() { EndPlay(Phase::Finished); }

void Table::EndPlay(Phase next) {
    // Finished holds while absent players are removed: each departure then runs Review, which may
    // close the table but cannot begin a count-down among seats that are about to empty. The loop
    // walks a copy because Leave changes the room's list. After a closing the seats are gone, so
    // the rest of the loop does nothing, and the phase must stay Closed.
    _phase = Phase::Finished;
    for (User* user : std::vector(_room.Users())) {
        const Seat* seat = SeatOf(*user);
        if (seat && !seat->isHouse && !user->IsOnline()) _room.Leave(*user);
    }
    if (_phase == Phase::Closed) return;
    _phase = next;
    Review();
}

void Table::Sit(User& user, const Account& account) {
    // The result is used without a check, so callers must ask HasRoom first, and slotOrder needs
    // at least as many entries as the terms have seats.
    const int slot = *std::ranges::find_if(_rules.slotOrder, [this](int slot) { return !_seats.contains(slot); });
    Seat& seat = _seats.emplace(slot, Seat{slot, user, account.id, account.isHouse}).first->second;
    // A house player has no client that could send a first message, so its seat counts from the
    // start.
    seat.isTakenUp = account.isHouse;
    _room.Join(user);

    // The others learn of a player from a change of variables, so these follow the join.
    std::vector<SFSVariable> variables{
        {"displayName", account.name}, {"imageUrl", account.imageUrl}, {"chips", account.Chips()}, {"slot", slot}};
    std::ranges::move(SeatVariables(seat), std::back_inserter(variables));
    user.SetVariables(variables);

    Review();
    if (_phase == Phase::Waiting) user.Send("notification", Notification("Stop", 0));
}

void Table::TakeUp(User& user) {
    Seat* seat = SeatOf(user);
    if (!seat || seat->isTakenUp) return;
    seat->isTakenUp = true;
    Review();
}

void Table::SendChips(Seat& seat) {
    const auto account = GetStore().accounts.Find(seat.account);
    if (!account) return;
    // The Rummy table reads a double, the Ludo table an int.
    const bool atRummy = _terms.game == Game::Rummy;
    seat.user.Send("chips", {{"chips", atRummy ? SFSValue(double(account->Chips())) : SFSValue(account->Chips())}});
}

void Table::Vacate(User& user) {
    // The seat is copied out of the map first, so that OnLeftGame and Review see the table without
    // the leaver. The user must still have a seat here.
    const Seat seat = _seats.extract(SeatOf(user)->slot).mapped();
    _room.Broadcast("user_left", {{"username", user.Name()}});
    _phase == Phase::Playing ? OnLeftGame(seat) : Review();
}

void Table::RefreshChips() {
    for (auto& [slot, seat] : _seats) {
        const auto account = GetStore().accounts.Find(seat.account);
        if (account && seat.user.Variables().Get("chips").AsInt() != account->Chips()) {
            seat.user.SetVariables({{"chips", account->Chips()}});
        }
    }
}

std::vector<Seat*> Table::Players() {
    std::vector<Seat*> players;
    for (auto& [slot, seat] : _seats) {
        if (!seat.sitsOut && seat.isTakenUp) players.push_back(&seat);
    }
    // The house never plays by itself.
    if (std::ranges::all_of(players, &Seat::isHouse)) players.clear();
    return players;
}

void Table::Review() {
    if (_phase == Phase::Playing || _phase == Phase::Closed) return;
    // Comes before the check for Finished, so that a table whose players linger over the result
    // closes when the last person goes.
    if (CountPeople() == 0) return Close();
    if (_phase == Phase::Finished) return;

    const int players = static_cast<int>(Players().size());
    const bool isReady = players >= _rules.playersToStart;
    if (isReady && _phase == Phase::Waiting) {
        _phase = Phase::CountDown;
        SetGameState("CountDown", _rules.countDownSeconds);
        CountDown(_rules.countDownSeconds);
    } else if (!isReady && _phase == Phase::CountDown) {
        _phase = Phase::Waiting;
        _countDown.Cancel();
        SetGameState("Stop", 0);
    }

    // With two players needed, one person alone starts the timer and a second one cancels it. A
    // timer already running is left alone, so later changes do not postpone it.
    if (isReady || players == 0 || _terms.IsPrivate()) {
        _houseTimer.Cancel();
    } else if (!_houseTimer.IsPending()) {
        _houseTimer = After(HouseDelaySeconds, [this] { AddHousePlayers(); });
    }
}

void Table::AddHousePlayers() {
    std::vector<Account> accounts = GetStore().accounts.HousePlayers();
    std::shuffle(accounts.begin(), accounts.end(), GetClock().Random());
    for (const Account& account : accounts) {
        // Asked again for each account, since every Sit changes the count.
        if (!HasRoom() || std::ssize(Players()) >= _rules.playersWithHouse) return;
        const QString name = QStringLiteral("house-%1-%2").arg(_room.Id()).arg(account.id);
        if (!_tables.zone.FindUser(name)) Sit(_tables.zone.CreateHouseUser(name), account);
    }
}

// Each second sets a fresh timer in _countDown, so cancelling that one stops the whole chain. From
// 5 the room sees 4, 3, 2, 1 and 0, and Start runs at 0.
void Table::CountDown(int seconds) {
    _countDown = After(1, [this, left = seconds - 1] {
        _room.SetVariables({{"time", left}});
        left > 0 ? CountDown(left) : Start();
    });
}

void Table::Start() {
    for (User* user : std::vector(_room.Users())) {
        Seat* seat = SeatOf(*user);
        if (!seat || seat->sitsOut) continue;
        // Nobody pays for a game that they cannot see begin, such as one whose join they never heard the answer to.
        if (!seat->isTakenUp) {
            // One who arrives while the others play waits for the next game, where the game allows it.
            if (!_rules.seatsDuringPlay) Dismiss(*seat, NotArrived);
        } else if (!seat->isHouse && !user->IsConnected()) {
            Dismiss(*seat, Away);
        } else if (!_tables.CanAfford(seat->account, _terms)) {
            Dismiss(*seat, Tables::TooPoor);
        }
    }
    // The dismissals above ran Review, which may have stopped the count-down or closed the table.
    if (_phase != Phase::CountDown) return;

    const std::vector<Seat*> players = Players();
    if (!TakeStakes(players)) {
        while (!_seats.empty()) Dismiss(_seats.begin()->second, "The game could not be started.");
        return;
    }
    // Set before the game begins, so that anyone leaving from here on is reported to the game.
    _phase = Phase::Playing;
    RefreshChips();
    StartGame(players);
}

bool Table::TakeStakes(const std::vector<Seat*>& players) {
    Pots& pots = GetStore().pots;
    return GetStore().database.Transact([&] {
        _pot = pots.Open({_terms.game, _label, _terms.fee, _terms.IsPrivate()});
        // Stops at the first player who cannot pay. The pot and all stakes share one transaction,
        // so that no one pays for a game that does not start.
        return std::ranges::all_of(players,
                                   [&](Seat* seat) { return pots.TakeStake(_pot, seat->account, _terms.Stake()); });
    });
}

// The object itself outlives this call, because callers further up the stack still read its phase;
// the sweep deletes it later.
void Table::Close() {
    _phase = Phase::Closed;
    _timerOwner.reset();
    _seats.clear();
    _tables.zone.RemoveRoom(_room);
    _tables.SweepSoon();
}

}  // namespace Server
