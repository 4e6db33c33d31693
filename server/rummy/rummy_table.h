#pragma once

#include <QJsonArray>
#include <deque>

#include "server/rummy/round.h"
#include "server/table/table.h"

namespace Server::Rummy {

/// A table reads the two numbers when it opens.
struct Options {
    int turnSeconds = 30;
    /// How many join a person who is alone at a public table.
    int housePlayers = 2;
    /// Each new hand takes the first of these, if there is one, with its hands in the order of the seats.
    std::deque<Deal> deals;
};

/// Opens Rummy for play. The options must outlive the tables.
void Offer(Tables& tables, Options& options);

/// A table of points Rummy, which deals hand after hand. During each, the pot holds the most that a player can lose.
/// The lowest seat begins the first hand.
class RummyTable : public Table {
public:
    RummyTable(Tables& tables, const TableTerms& terms, Options& options);

private:
    /// Someone dealt into the hand, under the same number as in the round.
    struct Entrant {
        Seat* seat;  ///< null after leaving
        AccountId account;
        QString name;
        bool isHouse;
        int winnings = 0;
        bool isReleased = false;  ///< has had back the part of the stake that was not lost
    };
    enum class Stage { Dealing, Playing, Result };
    using MoveHandler = Refusal (RummyTable::*)(int player, const SFSObject& parameters);

    std::vector<SFSVariable> SeatVariables(const Seat& seat) override;
    void StartGame(const std::vector<Seat*>& players) override;
    void OnLeftGame(const Seat& seat) override;

    void HandleMove(const QString& command, MoveHandler handler);
    Refusal OnArrange(int player, const SFSObject& parameters);
    Refusal OnDraw(int player, const SFSObject& parameters);
    Refusal OnDiscard(int player, const SFSObject& parameters);
    Refusal OnDeclare(int player, const SFSObject& parameters);
    Refusal OnDrop(int player, const SFSObject& parameters);
    void OnSitOut(Seat& seat, const SFSObject& parameters);
    void OnSeatRequest(Seat& seat, const SFSObject& parameters);

    Refusal Draw(int player, Pile pile);
    void AnnounceDiscard(int player);
    void ShowOpenCard();
    void Advance();
    void TimeOut();
    bool IsDue(int player) const;
    void ScheduleHouse();
    void PlayHouse(int player);
    void ShowResult();
    QString LastHand() const;
    void ClearHand();

    std::optional<int> PlayerAt(const Seat& seat) const;
    int Loss(int player) const;
    QString LastAction(int player) const;
    std::vector<SFSVariable> IdleVariables(const Seat& seat) const;
    std::vector<SFSVariable> HandVariables(int player) const;
    void Publish(Seat& seat, bool resendCards = false);
    void PublishAll();

    Options& _options;
    const int _turnSeconds;
    std::optional<Round> _round;
    std::vector<Entrant> _entrants;
    Stage _stage = Stage::Dealing;
    /// The phase and the player that the time-out is running for.
    std::optional<std::pair<Round::Phase, int>> _timed;
    int _handId = 0;
    int _firstSlot = -1;
    std::map<AccountId, QJsonArray> _histories;
    /// The turns that each person still seated let run out in a row, over the hands.
    std::map<AccountId, int> _missedTurns;
    Timer _stageTimer;
    Timer _houseMove;
    Timer _landing;
};

}  // namespace Server::Rummy
