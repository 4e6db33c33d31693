#pragma once

#include <span>

#include "server/rummy/cards.h"

namespace Server::Rummy {

inline constexpr int kMaxPoints = 80;

enum class Meld { None, Set, Sequence, PureSequence };

/// Judges and scores the cards of one hand of play, whose cut card sets the wild rank.
class Judge {
public:
    explicit Judge(Card cut) : _wildRank(cut.IsPrintedJoker() ? kAce : cut.rank) {}

    bool IsWild(Card card) const { return card.IsPrintedJoker() || card.rank == _wildRank; }
    /// Wild cards count nothing, aces and pictures ten, the others their number.
    int Value(Card card) const;

    /// The best thing that the cards make, in whatever order they lie.
    Meld Classify(std::span<const Card> cards) const;
    /// Every group is a meld, two of them are sequences, and one of those is pure.
    bool IsValidShow(const Groups& hand) const;
    /// What a losing hand costs. A pure sequence is always free; the other melds only beside two sequences, one pure.
    int Points(const Groups& hand) const;

private:
    bool HasBothLives(const Groups& hand) const;

    int _wildRank;
};

}  // namespace Server::Rummy
