/*
 * Decides what a group of cards makes and what a hand costs. Classify collects a group's suits and
 * ranks as bits in Faces, once with the cut rank at face value and once without any wild cards,
 * and asks whether they fit a run or a set. HasBothLives counts the sequences by way of Classify,
 * and both IsValidShow and Points build on it.
 */
#include "server/rummy/judge.h"

#include <algorithm>
#include <bit>

namespace Server::Rummy {
namespace {

constexpr int kSmallestMeld = 3;

/// The suits and ranks among some cards, as bits.
struct Faces {
    unsigned suits = 0;
    unsigned ranks = 0;
    int count = 0;

    void Add(Card card) {
        suits |= 1u << card.suit;
        ranks |= 1u << card.rank;
        ++count;
    }

    // No suit may appear twice, so two equal cards never make a set.
    bool FitSet() const { return std::popcount(ranks) <= 1 && std::popcount(suits) == count; }

    /// Whether some run of that length in one suit has a place for each card. An ace stands at either end.
    bool FitRun(int length) const {
        // Two cards of one rank cannot both have a place in a run, hence as many ranks as cards.
        if (std::popcount(suits) > 1 || std::popcount(ranks) != count || length > kKing) return false;
        constexpr int kHighAce = kKing + 1;
        for (int low = kAce; low + length - 1 <= kHighAce; ++low) {
            unsigned run = ((1u << length) - 1) << low;
            // Bit 14 is the high ace, while an ace in hand sets bit 1. For queen, king, ace the
            // run from 12 covers bits 12 to 14, and bit 1 is added so that the ace fits.
            if (run >> kHighAce) run |= 1u << kAce;
            if ((ranks & ~run) == 0) return true;
        }
        return false;
    }
};

}  // namespace

int Judge::Value(Card card) const {
    if (IsWild(card)) return 0;
    return card.rank == kAce ? 10 : std::min(card.rank, 10);
}

Meld Judge::Classify(std::span<const Card> cards) const {
    const int size = cards.size();
    if (size < kSmallestMeld) return Meld::None;

    Faces printed, natural;
    for (Card card : cards) {
        if (!card.IsPrintedJoker()) printed.Add(card);
        if (!IsWild(card)) natural.Add(card);
    }
    // The cut rank may stand for itself: with fives wild, 4-5-6 of one suit is still pure, while
    // 4-joker-6 is only a sequence.
    if (printed.count == size && printed.FitRun(size)) return Meld::PureSequence;
    if (natural.FitRun(size)) return Meld::Sequence;
    return natural.FitSet() ? Meld::Set : Meld::None;
}

bool Judge::HasBothLives(const Groups& hand) const {
    int pure = 0, sequences = 0;
    for (const Cards& group : hand) {
        const Meld meld = Classify(group);
        pure += meld == Meld::PureSequence;
        // This leans on the order of Meld. A pure sequence counts here too, so one pure and one
        // other are enough.
        sequences += meld >= Meld::Sequence;
    }
    return pure >= 1 && sequences >= 2;
}

bool Judge::IsValidShow(const Groups& hand) const {
    // Spare wild cards may lie by themselves: the table marks such a group as valid.
    const auto counts = [this](const Cards& group) {
        return Classify(group) != Meld::None || std::ranges::all_of(group, [this](Card card) { return IsWild(card); });
    };
    return HasBothLives(hand) && std::ranges::all_of(hand, counts);
}

int Judge::Points(const Groups& hand) const {
    const Meld leastFree = HasBothLives(hand) ? Meld::Set : Meld::PureSequence;
    int points = 0;
    for (const Cards& group : hand) {
        // Without both lives only pure sequences are free: beside a single pure run, three kings
        // that are not wild cost 30.
        if (Classify(group) >= leastFree) continue;
        for (Card card : group) points += Value(card);
    }
    return std::min(points, kMaxPoints);
}

}  // namespace Server::Rummy
