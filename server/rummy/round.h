#pragma once

#include "server/rummy/judge.h"

namespace Server::Rummy {

inline constexpr int kFirstDropPoints = 20;
inline constexpr int kMiddleDropPoints = 40;
inline constexpr int kMostMissedTurns = 3;

enum class Pile { Stock, Open };

/// Why a move was not made, in words for the player; nothing when it was made.
using Refusal = std::optional<QString>;

/// One hand of 13-card points Rummy from the deal to the scores. Players are numbered in turn order.
class Round {
public:
    enum class Phase {
        Draw,       ///< the player on turn draws or drops
        Discard,    ///< and then discards or finishes
        Show,       ///< having finished, groups the cards and shows them
        Declaring,  ///< the show was valid, and the others lay their cards down
        Over,
    };
    enum class Status { Playing, Dropped, WrongShow, Declared };

    struct Player {
        Groups hand;
        Cards discards;
        Status status = Status::Playing;
        int points = 0;  ///< final once the player is no longer playing
        bool hasDrawn = false;
        int missedTurns = 0;          ///< in a row, counting those of earlier hands
        bool missedLastTurn = false;  ///< in this hand
    };

    /// The deal must be complete. `random` shuffles the open pile into a new stock.
    Round(const Deal& deal, int firstTurn, QRandomGenerator& random);

    Phase CurrentPhase() const { return _phase; }
    int Turn() const { return _turn; }
    const std::vector<Player>& Players() const { return _players; }
    /// Known from the valid show on, or once one player is left.
    std::optional<int> Winner() const { return _winner; }
    const Judge& Rules() const { return _judge; }
    Card Cut() const { return _cut; }
    Card LastDrawn() const { return _lastDrawn; }
    Card OpenCard() const { return _open.back(); }
    /// A discarded wild card is dead; one that the deal turned up is not.
    bool CanTakeOpenCard() const;
    int DropPoints(int player) const;

    Refusal Arrange(int player, const Groups& hand);
    Refusal Draw(int player, Pile pile);
    Refusal Discard(int player, Card card, const Groups& kept);
    /// Puts the fourteenth card away and commits the player to a show.
    Refusal Finish(int player, Card card, const Groups& kept);
    Refusal Show(int player, const Groups& hand);
    /// Lays a hand down after another player's valid show.
    Refusal Declare(int player, const Groups& hand);
    Refusal Drop(int player);
    /// The turns that the player let run out in a row before this hand.
    void CarryMissedTurns(int player, int turns) { _players[player].missedTurns = turns; }

    /// Time has run out for whoever had to act. A drawn card is thrown back; cards due are laid down as they lie.
    void TimeOut();
    /// The player is gone: cards due are laid down as they lie, otherwise it counts as a drop.
    void Leave(int player);

private:
    Refusal Expect(int player, Phase phase) const;
    Refusal PutDown(int player, Card card, const Groups& kept);
    void ThrowBack();
    void Retire(int player, Status status, int points);
    void PassTurn();

    Card _cut;
    Judge _judge;
    QRandomGenerator& _random;
    std::vector<Player> _players;
    Cards _stock;  ///< the last card of a pile is its top
    Cards _open;
    bool _openCardWasDealt = true;
    Card _lastDrawn;
    Phase _phase = Phase::Draw;
    int _turn;
    std::optional<int> _winner;
};

}  // namespace Server::Rummy
