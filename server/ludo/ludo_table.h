#pragma once

#include <deque>

#include "server/ludo/board.h"
#include "server/table/tables.h"

namespace Server::Ludo {

/// The die of every Ludo table.
struct Dice {
    /// Faces to throw, in order, before chance takes over again.
    std::deque<int> script;

    int Roll(QRandomGenerator& random);
};

/// Opens Ludo for play. The dice must outlive the tables.
void Offer(Tables& tables, Dice& dice);

/// One game of Ludo. The lowest seat begins. A six, a capture or a token brought home earns another roll, but a third
/// six in a row ends the turn. The first player home, or the last one left, takes the pot.
class LudoTable : public Table {
public:
    LudoTable(Tables& tables, const TableTerms& terms, Dice& dice);

    const Board& GetBoard() const { return _board; }

private:
    enum class Awaited { Nothing, Roll, Move };

    /// How a token came to its position, which the client needs to show it.
    struct Trail {
        int from = kYard;
        /// For a captured token: how far its captor travels first.
        int captorSteps = 0;
    };
    struct Record {
        std::array<Trail, 4> trails = {};
        int turns = 0;
        int timeouts = 0;
    };

    std::vector<SFSVariable> SeatVariables(const Seat& seat) override;
    void StartGame(const std::vector<Seat*>& players) override;
    void OnLeftGame(const Seat& seat) override;

    void OnStartRequest(Seat& seat);
    void OnRollRequest(Seat& seat);
    void OnMoveRequest(Seat& seat, const SFSObject& parameters);
    void OnChat(Seat& seat, const SFSObject& parameters);

    void BeginTurn(int slot);
    void Roll();
    void MakeMove(const Move& move);
    void TimeOut();
    void EndTurn();
    void PassTurn();
    void Win(AccountId winner);

    /// Replaces whatever was to happen next.
    void Then(double seconds, std::function<void()> step);
    User& PlayerOnTurn() { return SeatAt(_turn)->user; }
    std::vector<Move> OpenMoves(int slot) const;
    SFSVariable Tokens(int slot, std::optional<int> moved = std::nullopt);

    Dice& _dice;
    Board _board;
    std::map<int, Record> _records;
    int _turn = -1;
    Awaited _awaited = Awaited::Nothing;
    int _face = 0;
    int _sixes = 0;
    double _turnEndsAt = 0;
    Timer _next;
    Timer _gameClock;
};

}  // namespace Server::Ludo
