/*
 * Runs a Ludo game as a chain of timed steps: BeginTurn waits for a roll, Roll for a move, and
 * MakeMove gives the same player another turn or passes it on, until Win settles the pot.
 * `_awaited` says what the player on turn may do, and a roll or move that does not fit it is
 * refused. One pending step, `_next`, drives the house players, the time limits and the pauses.
 * Clients follow the game through room and user variables, in which Tokens describes the pieces.
 */
#include "server/ludo/ludo_table.h"

namespace Server::Ludo {

namespace {

constexpr int kCountDownSeconds = 3;
// Covers the roll and the move together: after a roll, a person gets what is left of it.
constexpr double kTurnSeconds = 15;
/// However late the roll, there is time to move; the client moves a lone hinted token by itself.
constexpr double kLeastMoveSeconds = 4;
constexpr int kMostTimeouts = 3;
constexpr double kHouseThinkSeconds = 0.7;
/// Long enough to see the die land.
constexpr double kDiceSeconds = 1;
constexpr int kLongestMessage = 120;
constexpr size_t kLongestName = 40;

constexpr std::array kCharacters{"Boy", "Girl", "Ninja", "Tiger"};

SeatingRules RulesFor(const TableTerms& terms) {
    // The second player sits opposite the first.
    return {.slotOrder = {0, 2, 1, 3},
            .playersToStart = terms.seats,
            .playersWithHouse = terms.seats,
            .countDownSeconds = kCountDownSeconds};
}

/// How long the client takes to show a move: a pause, the steps, and a captured token's run back to its yard.
double SecondsToShow(const Move& move) {
    // A move from 10 to 16 that captures a token at 42 takes 0.5 + 0.18 * 6 + 0.05 * 43 = 3.73
    // seconds. The next step waits that long.
    return 0.5 + 0.18 * (move.to - move.from) + (move.victim ? 0.05 * (move.victim->position + 1) : 0);
}

bool IsName(const std::optional<std::string>& text) { return text && !text->empty() && text->size() <= kLongestName; }

}  // namespace

// Scripted faces come first, in order, and each is used once. After them the die is random from 1
// to 6, as the upper bound of 7 is excluded.
int Dice::Roll(QRandomGenerator& random) {
    if (script.empty()) return random.bounded(1, 7);
    const int face = script.front();
    script.pop_front();
    return face;
}

void Offer(Tables& tables, Dice& dice) {
    // The dice are held by reference and shared by the Ludo tables, so they must outlive those
    // tables, and a script feeds whichever table rolls next.
    tables.Offer(Game::Ludo, [&dice](Tables& tables, const TableTerms& terms) {
        return std::make_unique<LudoTable>(tables, terms, dice);
    });
    tables.zone.AllowUserVariable("characterName", [&tables](User& user, const SFSValue& value) {
        const Table* table = tables.TableOf(user);
        return table && table->Terms().game == Game::Ludo && IsName(value.AsString());
    });
}

LudoTable::LudoTable(Tables& tables, const TableTerms& terms, Dice& dice)
    : Table(tables, terms, RulesFor(terms)), _dice(dice) {
    GetRoom().SetVariables({{"roomId", Label()}, {"amount", 0}});
    Handle("control.start_private_game", [this](Seat& seat, const SFSObject&) { OnStartRequest(seat); });
    Handle("control.roll_dice", [this](Seat& seat, const SFSObject&) { OnRollRequest(seat); });
    Handle("control.move_token", std::bind_front(&LudoTable::OnMoveRequest, this));
    Handle("control.send_emoji", std::bind_front(&LudoTable::OnChat, this));
}

std::vector<SFSVariable> LudoTable::SeatVariables(const Seat& seat) {
    // The seat must be on the board before Tokens runs, which looks it up with at() and would
    // throw.
    _board.players[seat.slot] = {};
    std::vector<SFSVariable> variables{{"isActive", true}, {"turnCount", 0}, {"timeouts", 0}, Tokens(seat.slot)};
    // A person's client names its own character, and a seat keeps the first that it hears.
    if (seat.isHouse) variables.push_back({"characterName", kCharacters[seat.account % kCharacters.size()]});
    return variables;
}

void LudoTable::StartGame(const std::vector<Seat*>& players) {
    _board.players.clear();
    for (Seat* seat : players) {
        _board.players[seat->slot] = {};
        // Nobody is shown a player without a character.
        if (!seat->user.Variables().Contains("characterName")) {
            seat->user.SetVariables({{"characterName", kCharacters.front()}});
        }
    }

    SetGameState("Start", 0);
    SetGameState("CollectBootAmount", 0, {{"boot", Terms().fee}});
    GetRoom().SetVariables({{"amount", GetStore().pots.Amount(Pot())}});
    // The first player's clock starts as the count-down ends; the boot flies to the pot meanwhile.
    SetGameState("Running", 0);
    _gameClock = Every(1, [this, elapsed = 0]() mutable { GetRoom().SetVariables({{"time", ++elapsed}}); });
    PassTurn();
}

void LudoTable::OnLeftGame(const Seat& seat) {
    // One who has brought the last token home has won, though the move is still being shown.
    if (_board.HasWon(seat.slot)) return Win(seat.account);
    // Erased after HasWon has read the seat, and before Leader, which must choose among those who
    // remain.
    _board.players.erase(seat.slot);

    // The game ends when one seat is left or when no person is, and the player furthest ahead
    // takes the win.
    if (Seats().size() == 1 || CountPeople() == 0) return Win(SeatAt(_board.Leader())->account);
    // Replaces the step that was pending for the departed player. When someone else leaves, the
    // current step runs on.
    if (seat.slot == _turn) {
        _awaited = Awaited::Nothing;
        Then(kDiceSeconds, [this] { PassTurn(); });
    }
}

void LudoTable::OnStartRequest(Seat& seat) {
    if (!Terms().IsPrivate() || CurrentPhase() != Phase::Waiting) return;
    const auto isOwner = [this](const auto& entry) { return entry.second.account == Terms().owner; };
    // If the owner is not seated, anyone at the table may start the game.
    if (seat.account != Terms().owner && std::ranges::any_of(Seats(), isOwner)) {
        return Refuse(seat, "Only the player who made this table can start the game.");
    }
    if (Seats().size() < 2) return Refuse(seat, "Wait for a friend to join.");
    StartWith(2);
}

void LudoTable::OnRollRequest(Seat& seat) {
    if (seat.slot != _turn || _awaited != Awaited::Roll) return Refuse(seat, "It is not your turn to roll.");
    Roll();
}

void LudoTable::OnMoveRequest(Seat& seat, const SFSObject& parameters) {
    const std::vector<Move> moves = OpenMoves(seat.slot);
    // OpenMoves is empty unless this seat is on turn and a move is awaited, so the search also
    // settles whose turn it is. A missing number becomes -1, which no token has.
    const auto move = std::ranges::find(moves, parameters.GetInt("token_number").value_or(-1), &Move::token);
    if (move != moves.end()) return MakeMove(*move);

    Refuse(seat, moves.empty() ? "It is not your turn to move." : "That token cannot move.");
    // The client has made the move already, and any capture with it; this puts the tokens back.
    for (const auto& [slot, other] : Seats()) other.user.SetVariables({Tokens(slot)});
}

// Only what is named here is passed on: the parameters also hold the sender's token.
void LudoTable::OnChat(Seat& seat, const SFSObject& parameters) {
    const bool isText = parameters.GetBool("isTextEmoji").value_or(false);
    const QString text = GetText(parameters, "text").value_or(QString()).simplified().left(kLongestMessage);
    const auto emoji = parameters.GetString("emojiId");
    if (isText ? text.isEmpty() : !IsName(emoji)) return Refuse(seat, "That message cannot be sent.");

    SFSObject data{{"isTextEmoji", isText}};
    isText ? data.Put("text", text) : data.Put("emojiId", *emoji);
    GetRoom().Broadcast("send_emoji", {{"username", seat.user.Name()}, {"data", data}});
}

void LudoTable::BeginTurn(int slot) {
    _turn = slot;
    _awaited = Awaited::Roll;
    _turnEndsAt = GetClock().Seconds() + kTurnSeconds;
    // The count restarts the client's count-down when the same player rolls again.
    PlayerOnTurn().SetVariables({{"turn", true}, {"turnCount", ++_records[slot].turns}, {"enableRoll", true}});
    // A house player gets no time limit, since this timer makes the roll itself.
    if (SeatAt(slot)->isHouse) return Then(kHouseThinkSeconds, [this] { Roll(); });
    Then(kTurnSeconds, [this] { TimeOut(); });
}

void LudoTable::Roll() {
    _face = _dice.Roll(GetClock().Random());
    // BeginTurn leaves the count alone, so it runs on through repeated turns: after 6, 6, 6 it is
    // 3, and the third six passes the turn without a move.
    _sixes = _face == 6 ? _sixes + 1 : 0;
    const bool canMove = _sixes < 3 && !_board.Moves(_turn, _face).empty();
    // Must be set before Tokens is called below, since the hints come from OpenMoves, which reads
    // it.
    _awaited = canMove ? Awaited::Move : Awaited::Nothing;
    PlayerOnTurn().SetVariables(
        {{"enableRoll", false}, {"lastDiceNumber", _face}, {"rollDice", true}, {"moveToken", canMove}, Tokens(_turn)});

    if (!canMove) {
        Then(kDiceSeconds, [this] { PassTurn(); });
    } else if (SeatAt(_turn)->isHouse) {
        Then(kDiceSeconds, [this] { MakeMove(_board.BestMove(_turn, OpenMoves(_turn))); });
    } else {
        // A roll 13 seconds into the turn leaves 2 seconds, which are raised to 4; a roll after 5
        // seconds leaves 10.
        Then(std::max(_turnEndsAt - GetClock().Seconds(), kLeastMoveSeconds), [this] { TimeOut(); });
    }
}

void LudoTable::MakeMove(const Move& move) {
    // Until the next turn begins, further rolls and moves are refused, and the tokens sent below
    // carry no hints.
    _awaited = Awaited::Nothing;
    _board.Apply(_turn, move);
    _records[_turn].trails[move.token] = {move.from};
    // The moved token must equal what the mover's client made of its hint, or that client would move it again.
    PlayerOnTurn().SetVariables(
        {{"rollDice", false}, {"moveToken", false}, {"lastTokenNumber", move.token}, Tokens(_turn, move.token)});
    if (const auto& victim = move.victim) {
        _records[victim->slot].trails[victim->token] = {victim->position, move.to - move.from};
        SeatAt(victim->slot)->user.SetVariables({Tokens(victim->slot)});
    }

    // Worked out now and captured by value, since `move` is a reference that may be gone when the
    // step runs.
    const bool rollsAgain = _face == 6 || move.victim || move.to == kHome;
    Then(SecondsToShow(move), [this, rollsAgain] {
        if (_board.HasWon(_turn)) return Win(SeatAt(_turn)->account);
        rollsAgain ? BeginTurn(_turn) : PassTurn();
    });
}

void LudoTable::TimeOut() {
    const int timeouts = ++_records[_turn].timeouts;
    PlayerOnTurn().SetVariables({{"timeouts", timeouts}});
    // A roll or a move does not reset the count, so three lapses spread over the game are enough;
    // they need not come in a row.
    if (timeouts < kMostTimeouts) return PassTurn();
    EndTurn();
    // No next turn is set up here; OnLeftGame does that when the seat on turn leaves and the game
    // goes on.
    RemoveForTimeout(*SeatAt(_turn), Terms().Stake());
}

void LudoTable::EndTurn() {
    _awaited = Awaited::Nothing;
    _sixes = 0;
    // The seat may be gone already, and then there is only the table's own state to reset.
    // `_awaited` is cleared first so that Tokens sends no hints.
    if (Seat* seat = SeatAt(_turn)) {
        seat->user.SetVariables(
            {{"turn", false}, {"enableRoll", false}, {"rollDice", false}, {"moveToken", false}, Tokens(_turn)});
    }
}

void LudoTable::PassTurn() {
    EndTurn();
    // Works even if the seat in `_turn` has left: with seats 0, 1 and 3, turn 2 goes to 3, and
    // turn 3 wraps round to 0.
    const auto next = Seats().upper_bound(_turn);
    BeginTurn((next == Seats().end() ? Seats().begin() : next)->first);
}

void LudoTable::Win(AccountId winner) {
    // Drops the pending step, which could otherwise begin another turn in a finished game.
    _next.Cancel();
    _gameClock.Cancel();
    EndTurn();

    const int prize = AfterHouseShare(GetStore().pots.Amount(Pot()));
    const bool isPaid = Settle({{.account = winner, .payout = prize, .won = true}});
    SetGameState("Result", 0);
    // If Settle reports no payment, the winner is still named, but with winnings of 0. A winner
    // who is no longer seated is not found here, and nobody is marked.
    for (const auto& [slot, seat] : Seats()) {
        if (seat.account == winner)
            seat.user.SetVariables({{"lastWinningAmount", isPaid ? prize : 0}, {"winner", true}});
    }
    Finish();
}

// Replacing the pending step is what makes a roll or a move cancel the time limit set before it.
void LudoTable::Then(double seconds, std::function<void()> step) {
    _next.Cancel();
    _next = After(seconds, std::move(step));
}

// Worked out afresh each time, since the player whom a move would capture may leave.
std::vector<Move> LudoTable::OpenMoves(int slot) const {
    return slot == _turn && _awaited == Awaited::Move ? _board.Moves(slot, _face) : std::vector<Move>();
}

SFSVariable LudoTable::Tokens(int slot, std::optional<int> moved) {
    const std::vector<Move> moves = OpenMoves(slot);
    SFSArray tokens;
    // Below, `id == moved` compares with an optional, so when `moved` is not given no token is
    // marked as moved.
    for (int id = 0; const int position : _board.players.at(slot)) {
        const Trail& trail = _records[slot].trails[id];
        const auto hint = std::ranges::find(moves, id, &Move::token);
        SFSObject token{{"id", id},
                        {"position", position},
                        {"prevPosition", trail.from},
                        {"hint", hint != moves.end()},
                        {"move", id == moved},
                        {"delayCount", trail.captorSteps}};
        if (hint != moves.end()) {
            const auto& victim = hint->victim;
            token.Put("hintData", SFSObject{{"position", hint->to},
                                            {"prevPosition", hint->from},
                                            {"killTokenId", victim ? victim->token : -1},
                                            {"killPlayerId", victim ? SeatAt(victim->slot)->user.Name() : QString()}});
        }
        tokens.push_back(std::move(token));
        ++id;
    }
    return {"tokens", std::move(tokens)};
}

}  // namespace Server::Ludo
