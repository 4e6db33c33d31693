/*
 * Plays rounds at a table: it turns the client's commands into moves, plays for the house, keeps
 * the time and settles the money. A hand goes through the stages Dealing, Playing and Result, from
 * StartGame by way of Advance and ShowResult to ClearHand. After a move, Advance looks at the
 * round, restarts the clock if a new turn or phase has begun, publishes the changes and plans the
 * next house move. _entrants and _round are filled and cleared together, and a player's number in
 * the round is the place in _entrants.
 */
#include "server/rummy/rummy_table.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <numeric>

#include "server/rummy/strategy.h"
#include "server/store/stakes.h"
#include "server/table/tables.h"

namespace Server::Rummy {
namespace {

static_assert(kMaxPoints == kRummyPointCap, "The stake must cover the greatest loss");

using Status = Round::Status;
using Turn = Round::Phase;

constexpr double kDealSeconds = 2;
constexpr double kFlightSeconds = 0.5;
constexpr int kResultSeconds = 8;
constexpr double kHouseThinkSeconds = 1.2;
/// When only the house is left in a hand, and people wait for the next.
constexpr double kHouseHurrySeconds = 0.6;
// Added to the pot's number, so pot 42 gives hand 100042.
constexpr int kHandIdBase = 100'000;
constexpr int kRememberedHands = 50;

const QString kUnreadable = "Those cards could not be read.";

SeatingRules Seating(const Options& options) {
    return {.slotOrder = {0, 2, 4, 3, 1, 5}, .playersWithHouse = 1 + options.housePlayers, .seatsDuringPlay = true};
}

SFSVariable Private(std::string name, SFSValue value) { return {std::move(name), std::move(value), true}; }

QString Json(const auto& value) { return QJsonDocument(value).toJson(QJsonDocument::Compact); }

std::optional<Groups> HandIn(const SFSObject& parameters) {
    const auto text = GetText(parameters, "cards");
    return text ? ParseHand(*text) : std::nullopt;
}

std::optional<Card> CardIn(const SFSObject& parameters) {
    return ParseCard(GetText(parameters, "card").value_or(QString()));
}

}  // namespace

void Offer(Tables& tables, Options& options) {
    // The reference to `options` is used whenever a table is made later, so the options must
    // outlive the offer.
    tables.Offer(Game::Rummy, [&options](Tables& tables, const TableTerms& terms) {
        return std::make_unique<RummyTable>(tables, terms, options);
    });
}

RummyTable::RummyTable(Tables& tables, const TableTerms& terms, Options& options)
    : Table(tables, terms, Seating(options)), _options(options), _turnSeconds(options.turnSeconds) {
    GetRoom().SetVariables({{"turnTime", _turnSeconds}});
    GetRoom().AllowIntVariable("dealerImageNumber");
    // HandleMove lets through only players in the running hand; the two plain Handle commands
    // below do without that test.
    HandleMove("control.card_group_update", &RummyTable::OnArrange);
    HandleMove("control.request_card", &RummyTable::OnDraw);
    HandleMove("control.discard_card", &RummyTable::OnDiscard);
    HandleMove("control.declare", &RummyTable::OnDeclare);
    HandleMove("control.drop", &RummyTable::OnDrop);
    Handle("control.sit_out", std::bind_front(&RummyTable::OnSitOut, this));
    Handle("control.join_room", std::bind_front(&RummyTable::OnSeatRequest, this));
}

std::vector<SFSVariable> RummyTable::SeatVariables(const Seat& seat) {
    // One who has gone starts afresh on coming back, though the seat was held to the end of the last hand.
    _missedTurns.erase(seat.account);
    return IdleVariables(seat);
}

void RummyTable::StartGame(const std::vector<Seat*>& players) {
    for (Seat* seat : players) {
        const QString name = ToQString(seat->user.Variables().Get("displayName").AsString().value_or(""));
        _entrants.push_back({seat, seat->account, name, seat->isHouse});
    }
    // The first turn goes to the next occupied slot above the last one, and wraps round. With
    // slots 0, 2 and 4 and slot 2 last, slot 4 begins; after that the search runs off the end and
    // 3 % 3 gives slot 0. The players must come in order of slot for this.
    const auto next = std::ranges::upper_bound(players, _firstSlot, {}, &Seat::slot);
    const int first = (next - players.begin()) % players.size();
    _firstSlot = players[first]->slot;

    Deal deal;
    if (!_options.deals.empty()) {
        deal = _options.deals.front();
        _options.deals.pop_front();
    }
    _round.emplace(deal.Completed(players.size(), GetClock().Random()), first, GetClock().Random());
    for (int player = 0; const Entrant& entrant : _entrants) {
        if (const auto missed = _missedTurns.find(entrant.account); missed != _missedTurns.end()) {
            _round->CarryMissedTurns(player, missed->second);
        }
        ++player;
    }
    _stage = Stage::Dealing;
    // Forgets the last turn timed, so that the first Advance of play starts a clock.
    _timed.reset();
    _handId = kHandIdBase + Pot();

    // The client needs the cut card before it can show any other.
    GetRoom().SetVariables({{"handId", double(_handId)}, {"joker", Text(_round->Cut())}});
    ShowOpenCard();
    // The dealer sits just before the player who begins: with three players and the first at 0,
    // that is (0 + 3 - 1) % 3 = 2.
    const Seat* dealer = players[(first + players.size() - 1) % players.size()];
    for (const auto& [slot, seat] : Seats()) seat.user.SetVariables({{"dealer", &seat == dealer}});
    PublishAll();
    SetGameState("Distribute", kDealSeconds);

    _stageTimer = After(kDealSeconds, [this] {
        // Advance starts the turn's clock only in the Playing stage, so the stage has to change
        // first.
        _stage = Stage::Playing;
        SetGameState("Running", _turnSeconds);
        Advance();
    });
}

void RummyTable::OnLeftGame(const Seat& seat) {
    // The seat itself is gone by now, so its entrant is known by the account.
    const auto leaver = std::ranges::find_if(
        _entrants, [&](const Entrant& entrant) { return entrant.seat && entrant.account == seat.account; });
    if (leaver != _entrants.end()) {
        // From here on PlayerAt cannot find the entrant. The entry itself stays, since its place
        // is the player's number in the round.
        leaver->seat = nullptr;
        if (_stage != Stage::Result) {
            const int player = leaver - _entrants.begin();
            _round->Leave(player);
            // What can no longer be lost is free for another table at once.
            leaver->isReleased = GetStore().pots.Release(Pot(), seat.account, Terms().Stake() - Loss(player));
            ShowOpenCard();
        }
    }

    if (CountPeople() > 0) {
        if (_stage != Stage::Result) Advance();
        return;
    }
    if (_stage != Stage::Result) {
        // With no people left, the hand is ended on the spot. Each player still in leaves in turn
        // with the cards at their best, until the round is over; for those already out both calls
        // do nothing.
        for (int player = 0; player < std::ssize(_entrants); ++player) {
            _round->Arrange(player, BestArrangement(Flatten(_round->Players()[player].hand), _round->Rules()));
            _round->Leave(player);
        }
        ShowResult();
    }
    // Also cancels the wait that ShowResult has just begun, as nobody is there to look at the
    // result.
    ClearHand();
}

void RummyTable::HandleMove(const QString& command, MoveHandler handler) {
    Handle(command, [this, handler](Seat& seat, const SFSObject& parameters) {
        const auto player = PlayerAt(seat);
        Refusal refusal;
        if (!player || _stage == Stage::Result) {
            refusal = "Wait for the next hand.";
        } else if (_stage == Stage::Dealing && handler != &RummyTable::OnArrange) {
            refusal = "It is not your turn.";
        } else {
            refusal = (this->*handler)(*player, parameters);
        }
        if (!refusal) return;
        Refuse(seat, *refusal);
        // The client shows a move before it is allowed, and this takes it back.
        Publish(seat, true);
    });
}

Refusal RummyTable::OnArrange(int player, const SFSObject& parameters) {
    const auto hand = HandIn(parameters);
    if (!hand) return kUnreadable;
    if (auto refusal = _round->Arrange(player, *hand)) return refusal;
    // Sorting changes neither turn nor phase, so telling this one seat is enough and Advance is
    // not called.
    Publish(*_entrants[player].seat);
    return {};
}

Refusal RummyTable::OnDraw(int player, const SFSObject& parameters) {
    const auto from = GetText(parameters, "from");
    if (from != "Stock" && from != "Discard") return "There is no such pile.";
    return Draw(player, from == "Stock" ? Pile::Stock : Pile::Open);
}

Refusal RummyTable::OnDiscard(int player, const SFSObject& parameters) {
    const auto card = CardIn(parameters);
    const auto kept = HandIn(parameters);
    if (!card || !kept) return kUnreadable;
    if (auto refusal = _round->Discard(player, *card, *kept)) return refusal;
    AnnounceDiscard(player);
    Advance();
    return {};
}

Refusal RummyTable::OnDeclare(int player, const SFSObject& parameters) {
    const auto card = CardIn(parameters);
    const auto hand = HandIn(parameters);
    // A card that was sent but cannot be read must not pass for no card, or a finish would be
    // taken for a declaration.
    if (!hand || (parameters.ContainsKey("card") && !card)) return kUnreadable;

    // One command serves three steps: with a card it finishes, with "confirm" it shows, and with
    // neither it lays the hand down after another player's show.
    if (card) {
        if (auto refusal = _round->Finish(player, *card, *hand)) return refusal;
        AnnounceDiscard(player);
    } else if (parameters.GetBool("confirm") == true) {
        if (auto refusal = _round->Show(player, *hand)) return refusal;
        // A wrong show is a move that was made, not a refusal, so it is told apart by the winner.
        if (_round->Winner() != player) {
            Refuse(*_entrants[player].seat, "Wrong show: every card must be in a meld, with two sequences, one pure.");
        }
    } else if (auto refusal = _round->Declare(player, *hand)) {
        return refusal;
    }
    Advance();
    return {};
}

Refusal RummyTable::OnDrop(int player, const SFSObject&) {
    if (auto refusal = _round->Drop(player)) return refusal;
    Advance();
    return {};
}

void RummyTable::OnSitOut(Seat& seat, const SFSObject& parameters) {
    const auto sitsOut = parameters.GetBool("isSitOut");
    if (!sitsOut) return Refuse(seat, "That request could not be read.");
    SitOut(seat, *sitsOut);
    Publish(seat);
}

void RummyTable::OnSeatRequest(Seat& seat, const SFSObject& parameters) {
    const int slot = parameters.GetInt("seat_number").value_or(-1);
    if (slot != seat.slot && !MoveSeat(seat, slot)) Refuse(seat, "That seat cannot be taken now.");
}

Refusal RummyTable::Draw(int player, Pile pile) {
    if (auto refusal = _round->Draw(player, pile)) return refusal;

    User& drawer = _entrants[player].seat->user;
    // The others learn of a draw from the stock without the card; a card from the open pile was in
    // sight already and is named to them. The drawer's own message carries it either way.
    const SFSObject faceDown{
        {"take_card", true}, {"id", drawer.Name()}, {"from", pile == Pile::Open ? "Discard" : "Stock"}};
    const SFSObject faceUp = SFSObject(faceDown).Put("card", Text(_round->LastDrawn()));
    drawer.Send("notification", faceUp);
    GetRoom().Broadcast("notification", pile == Pile::Open ? faceUp : faceDown, &drawer);
    ShowOpenCard();
    Advance();
    return {};
}

void RummyTable::AnnounceDiscard(int player) {
    const QString& id = _entrants[player].seat->user.Name();
    GetRoom().Broadcast("notification", {{"discard_card", true}, {"id", id}, {"card", Text(_round->OpenCard())}});
    // The pile's variable follows only after the flight. A draw in the meantime goes through
    // ShowOpenCard, which cancels the wait and shows the pile at once.
    _landing.Cancel();
    _landing = After(kFlightSeconds, [this] { ShowOpenCard(); });
}

void RummyTable::ShowOpenCard() {
    _landing.Cancel();
    GetRoom().SetVariables({{"discardPile", Text(_round->OpenCard())}});
}

/// Tells everyone what a move has changed, and waits for the next.
void RummyTable::Advance() {
    const Turn phase = _round->CurrentPhase();
    if (phase == Turn::Over) return ShowResult();

    // Drawing and discarding share one turn's time.
    const std::pair timed(phase == Turn::Discard ? Turn::Draw : phase, _round->Turn());
    // The clock starts again only when the timed phase or the player on turn has changed. A draw
    // therefore gains no time, while finishing does, as Show is a phase of its own. During the
    // deal _stageTimer holds the start of play and must be left alone.
    if (_stage == Stage::Playing && timed != _timed) {
        _timed = timed;
        if (phase == Turn::Declaring) SetGameState("Declaring", _turnSeconds);
        _stageTimer.Cancel();
        _stageTimer = After(_turnSeconds, [this] { TimeOut(); });
    }
    PublishAll();
    ScheduleHouse();
}

void RummyTable::TimeOut() {
    // Both are read first, because the round may move on to another player or phase inside
    // TimeOut.
    const int player = _round->Turn();
    const Turn phase = _round->CurrentPhase();
    _round->TimeOut();
    if (phase == Turn::Discard) AnnounceDiscard(player);
    // Only turns without a draw count: drawing sets the number back to 0, so a card thrown back is
    // no missed turn. Loss is read after the round has set the points of the drop, 40 for the
    // third miss.
    const bool isOut = _round->Players()[player].missedTurns >= kMostMissedTurns;
    isOut ? RemoveForTimeout(*_entrants[player].seat, Loss(player)) : Advance();
}

bool RummyTable::IsDue(int player) const {
    return _stage == Stage::Playing && _round->Players()[player].status == Status::Playing &&
           (player == _round->Turn() || _round->CurrentPhase() == Turn::Declaring);
}

void RummyTable::ScheduleHouse() {
    std::optional<int> due;
    bool personPlays = false;
    for (int player = 0; player < std::ssize(_entrants); ++player) {
        if (!_entrants[player].isHouse) {
            personPlays |= _round->Players()[player].status == Status::Playing;
        } else if (!due && IsDue(player)) {
            due = player;
        }
    }
    // One house move is planned at a time, for the lowest number due; the Advance that follows it
    // plans the next. The old plan goes in any case, since a move may have put it out of date.
    _houseMove.Cancel();
    if (due) _houseMove = After(personPlays ? kHouseThinkSeconds : kHouseHurrySeconds, [=, this] { PlayHouse(*due); });
}

void RummyTable::PlayHouse(int player) {
    const Judge& judge = _round->Rules();
    const Groups groups = _round->Players()[player].hand;
    const Cards hand = Flatten(groups);
    const Turn phase = _round->CurrentPhase();

    if (phase == Turn::Draw) {
        const bool open = _round->CanTakeOpenCard() && WantsOpenCard(hand, _round->OpenCard(), judge);
        // Draw calls Advance itself, so the one at the end must not run as well.
        Draw(player, open ? Pile::Open : Pile::Stock);
        return;
    }
    if (phase == Turn::Discard) {
        const Move move = ChooseMove(hand, judge);
        move.wins ? _round->Finish(player, move.discard, move.kept) : _round->Discard(player, move.discard, move.kept);
        AnnounceDiscard(player);
    } else if (phase == Turn::Show) {
        // Finish stored the groups that ChooseMove took to win, so they are shown as they lie.
        _round->Show(player, groups);
    } else {
        _round->Declare(player, BestArrangement(hand, judge));
    }
    Advance();
}

void RummyTable::ShowResult() {
    _stage = Stage::Result;
    _stageTimer.Cancel();
    _houseMove.Cancel();

    const int winner = *_round->Winner();
    // The winner's points are 0, so the sum is what the others lose. At a fee of 2, losers with 20
    // and 35 points bring 40 + 70 = 110, from which AfterHouseShare makes the winnings.
    int losses = 0;
    for (int player = 0; player < std::ssize(_entrants); ++player) losses += Loss(player);
    _entrants[winner].winnings = AfterHouseShare(losses);

    std::vector<Outcome> outcomes;
    for (int player = 0; const Entrant& entrant : _entrants) {
        // Whoever left with a release has had this part already. A loss of 0 returns the whole
        // stake.
        const int refund = entrant.isReleased ? 0 : Terms().Stake() - Loss(player);
        outcomes.push_back({entrant.account, refund, entrant.winnings, player == winner});
        ++player;
    }
    if (!Settle(outcomes)) {
        GetRoom().Broadcast("error", {{"message", "This hand could not be settled. Every stake has been given back."}});
        // Clearing is put on a timer because ClearHand drops the round, and a caller may still
        // hold a reference into it, as PlayHouse does with the judge.
        _stageTimer = After(0, [this] { ClearHand(); });
        return;
    }

    for (int player = 0; const Entrant& entrant : _entrants) {
        QJsonArray& history = _histories[entrant.account];
        history.prepend(QJsonObject{{"handId", _handId},
                                    {"is_winner", player == winner},
                                    {"points", _round->Players()[player].points},
                                    {"pl", entrant.winnings - Loss(player)}});
        if (history.size() > kRememberedHands) history.removeLast();
        ++player;
    }
    GetRoom().SetVariables({{"lastHand", LastHand()}});
    PublishAll();
    SetGameState("Result", kResultSeconds);
    _stageTimer = After(kResultSeconds, [this] { ClearHand(); });
}

QString RummyTable::LastHand() const {
    std::vector<int> order(_entrants.size());
    std::iota(order.begin(), order.end(), 0);
    // False sorts before true, so the winner comes first, then the smallest loss; equal losses go
    // by player number.
    std::ranges::sort(order, {},
                      [this](int player) { return std::tuple(player != _round->Winner(), Loss(player), player); });

    QJsonArray users;
    for (int player : order) {
        const Round::Player& state = _round->Players()[player];
        // The cards of a player who dropped stay hidden; a wrong show is laid open like a declared
        // hand.
        const bool dropped = state.status == Status::Dropped;
        // The row itself says whether the amount was won or lost, so it has no sign.
        users.append(QJsonObject{{"name", _entrants[player].name},
                                 {"point", QString::number(state.points)},
                                 {"is_winner", player == _round->Winner()},
                                 {"is_drop", dropped},
                                 {"pl", _entrants[player].winnings + Loss(player)},
                                 {"cards", dropped ? QString() : Text(state.hand)}});
    }
    return Json(QJsonObject{{"joker_card", Text(_round->Cut())}, {"users", users}});
}

void RummyTable::ClearHand() {
    _stageTimer.Cancel();
    _landing.Cancel();
    // Rebuilt from those still seated, so the count of anyone who has gone starts again at 0. It
    // has to be read before the round is reset.
    _missedTurns.clear();
    for (int player = 0; const Entrant& entrant : _entrants) {
        if (entrant.seat && _round) _missedTurns[entrant.account] = _round->Players()[player].missedTurns;
        ++player;
    }
    _round.reset();
    // StartGame appends, so the old entrants must be gone before the next game. With none left,
    // PublishAll sends the idle variables.
    _entrants.clear();
    PublishAll();
    AwaitNextGame();
}

std::optional<int> RummyTable::PlayerAt(const Seat& seat) const {
    const auto found = std::ranges::find(_entrants, &seat, &Entrant::seat);
    return found == _entrants.end() ? std::nullopt : std::optional<int>(found - _entrants.begin());
}

// Nothing until the round has set the player's points, then at most 80 times the fee.
int RummyTable::Loss(int player) const { return _round->Players()[player].points * Terms().fee; }

QString RummyTable::LastAction(int player) const {
    const Round::Player& state = _round->Players()[player];
    // This goes before the status, since the winner's is Declared as well.
    if (_stage == Stage::Result && player == _round->Winner()) return "Winner";
    if (state.status == Status::Dropped) return "Dropped";
    if (state.status == Status::WrongShow) return "Wrong show";
    if (state.status == Status::Declared) return "Declared";
    if (_round->CurrentPhase() == Turn::Show && player == _round->Turn()) return "Showing";
    return state.missedLastTurn ? "Missed turn" : "";
}

std::vector<SFSVariable> RummyTable::IdleVariables(const Seat& seat) const {
    const auto history = _histories.find(seat.account);
    return {{"isActive", !seat.sitsOut && !_round},
            {"isSitOut", seat.sitsOut},
            {"isPacked", false},
            {"isDeclarer", false},
            {"isDeclared", false},
            {"turn", false},
            {"isCardRequested", false},
            {"turnArrangeCards", false},
            {"winner", false},
            {"winningAmount", 0},
            {"lastAction", seat.sitsOut ? "Sitting out" : (_round ? "Waiting" : "")},
            {"discardHistory", ""},
            Private("handHistory", history == _histories.end() ? QString() : Json(history->second)),
            Private("dropAmount", 0),
            Private("points", 0),
            Private("cards", "")};
}

/// What stands in place of the idle variables for someone in the hand.
std::vector<SFSVariable> RummyTable::HandVariables(int player) const {
    const Round::Player& state = _round->Players()[player];
    const bool isPacked = state.status == Status::Dropped || state.status == Status::WrongShow;
    const bool isShowing = IsDue(player) && _round->CurrentPhase() == Turn::Show;
    const bool isOver = _stage == Stage::Result;
    // While the player is in, this is what the cards would cost as they lie now; afterwards it is
    // the final score.
    const int points = state.status == Status::Playing ? _round->Rules().Points(state.hand) : state.points;
    // isSitOut and handHistory are left out and keep their idle values.
    return {{"isActive", !isPacked},
            {"isPacked", isPacked},
            {"isDeclarer", isShowing || player == _round->Winner()},
            {"isDeclared", state.status == Status::Declared},
            {"turn", IsDue(player) && !isShowing},
            {"isCardRequested", IsDue(player) && _round->CurrentPhase() == Turn::Discard},
            {"turnArrangeCards", isShowing},
            {"winner", isOver && player == _round->Winner()},
            {"winningAmount", _entrants[player].winnings},
            {"lastAction", LastAction(player)},
            {"discardHistory", Text(state.discards)},
            Private("dropAmount", _round->DropPoints(player) * Terms().fee),
            // The points would give a hand away, but the others need them to crown the winner.
            {"points", points, !isOver},
            Private("cards", Text(state.hand))};
}

/// Sends only what has changed, since the client plays a sound for some variables each time that they arrive.
void RummyTable::Publish(Seat& seat, bool resendCards) {
    SFSVariables wanted;
    for (SFSVariable& variable : IdleVariables(seat)) wanted.Set(std::move(variable));
    if (const auto player = PlayerAt(seat)) {
        for (SFSVariable& variable : HandVariables(*player)) wanted.Set(std::move(variable));
    }

    std::vector<SFSVariable> changes;
    for (const SFSVariable& variable : wanted) {
        const SFSVariable* known = seat.user.Variables().Find(variable.name);
        const bool changed = !known || *known != variable;
        // The client refreshes its buttons when "cards" arrives, which is last, and not on a change of turn.
        resendCards |= changed && (variable.name == "turn" || variable.name == "turnArrangeCards");
        // Once a turn variable has changed, "cards" goes along even if it is the same. That works
        // only while it comes after them, so new variables belong above it in IdleVariables.
        if (changed || (resendCards && variable.name == "cards")) changes.push_back(variable);
    }
    seat.user.SetVariables(changes);
}

void RummyTable::PublishAll() {
    for (const auto& [slot, seat] : Seats()) Publish(*SeatAt(slot));
}

}  // namespace Server::Rummy
