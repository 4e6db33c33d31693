/*
 * Chooses the house's cards by searching a hand exhaustively, with a set of its cards held as the
 * bits of a number. Layouts first finds which sets melds can cover exactly and how many lives each
 * has. Two measures then rank those sets: the judge's points when a hand is to be grouped, and an
 * estimated distance from a show when a card is to be taken or let go. Nothing is kept between
 * calls.
 */
#include "server/rummy/strategy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace Server::Rummy {
namespace {

/// Some of a hand's cards, one bit for each.
using Mask = unsigned;

/// Every way of laying a hand's cards down in melds.
class Layouts {
public:
    // Grows layouts one meld at a time. Adding a meld raises the number that stands for the set,
    // so a set's step is final by the time the loop reaches it. All() reads _hand, which must
    // therefore stay declared before _steps.
    Layouts(const Cards& hand, const Judge& judge) : _hand(hand), _steps(All() + 1) {
        const auto melds = Melds(judge);
        _steps[0].lives = 0;
        for (Mask laid = 0; laid <= All(); ++laid) {
            const int lives = _steps[laid].lives;
            if (lives < 0) continue;
            _layouts.push_back(laid);
            for (const auto& [meld, kind] : melds) {
                if (laid & meld) continue;
                // Lives count in order: a pure sequence first, then any sequence. Laying the
                // impure one first gains nothing, but the same cards are also reached the other
                // way round, and the way with more lives is kept. This relies on the order of
                // Meld's values.
                const bool addsLife = lives == 0 ? kind == Meld::PureSequence : lives == 1 && kind >= Meld::Sequence;
                Step& next = _steps[laid | meld];
                if (lives + addsLife > next.lives) next = {lives + addsLife, meld};
            }
        }
    }

    Mask All() const { return (1u << _hand.size()) - 1; }
    /// Each choice of cards that melds use up exactly.
    const std::vector<Mask>& Each() const { return _layouts; }
    /// 1 with a pure sequence, 2 with another sequence beside it.
    int Lives(Mask laid) const { return _steps[laid].lives; }

    Cards Pick(Mask mask) const {
        Cards cards;
        // Clearing the lowest bit moves to the next card: 0b1010 picks cards 1 and 3.
        for (; mask; mask &= mask - 1) cards.push_back(_hand[std::countr_zero(mask)]);
        return cards;
    }

    /// The melds of a layout, then the loose cards as one group.
    Groups Arrange(Mask laid, Mask loose) const {
        Groups groups;
        // Walks back from the last meld to the first. The set must come from Each(): one that
        // melds cannot cover has no last meld, so the loop would not end.
        for (; laid; laid ^= _steps[laid].lastMeld) groups.insert(groups.begin(), Pick(_steps[laid].lastMeld));
        if (loose) groups.push_back(Pick(loose));
        for (Cards& group : groups) std::ranges::sort(group);
        return groups;
    }

private:
    // Lives stay at -1 for a set that no melds cover exactly.
    struct Step {
        int lives = -1;
        Mask lastMeld = 0;
    };

    std::vector<std::pair<Mask, Meld>> Melds(const Judge& judge) const {
        // Any longer meld splits into two that are no worse.
        std::array<Card, 5> cards;
        std::vector<std::pair<Mask, Meld>> melds;
        for (Mask mask = 1; mask <= All(); ++mask) {
            if (std::popcount(mask) > std::ssize(cards)) continue;
            size_t size = 0;
            for (Mask rest = mask; rest; rest &= rest - 1) cards[size++] = _hand[std::countr_zero(rest)];
            const Meld kind = judge.Classify({cards.data(), size});
            if (kind != Meld::None) melds.emplace_back(mask, kind);
        }
        return melds;
    }

    const Cards& _hand;
    std::vector<Step> _steps;
    std::vector<Mask> _layouts;
};

// The weights of a hand's distance from a show.
constexpr std::array kMissingLives = {110, 45, 0};
constexpr int kLooseCard = 30;
// Negative, so throwing away a spare wild card raises the distance by 12.
constexpr int kSpareWildCard = -12;
constexpr int kWorthTheOpenCard = 22;

/// How much likelier a loose card is to end in a meld for having the other beside it.
int Promise(Card card, Card other, int lives) {
    // A shared rank promises 4, 7 or 10, more as the hand needs fewer sequences. A twin in the
    // same suit adds nothing.
    if (card.rank == other.rank) return card.suit == other.suit ? 0 : 4 + 3 * lives;
    if (card.suit != other.suit) return 0;
    const int apart = std::abs(card.rank - other.rank);
    const bool ace = card.rank == kAce || other.rank == kAce;
    // The ace lies beside the king as well as the two, so a king is 1 away from it and a queen 2.
    const int gap = ace ? std::min(apart, kKing - apart) : apart;
    if (gap > 2) return 0;
    // Neighbours such as 5 and 6 can grow at both ends. A pair with a gap, or with an ace, waits
    // for a single rank.
    return gap == 1 && !ace ? 14 : 9;
}

int Distance(const Cards& loose, int lives, const Judge& judge) {
    int distance = kMissingLives[lives];
    for (Card card : loose) {
        if (judge.IsWild(card)) {
            distance += kSpareWildCard;
            continue;
        }
        int promise = 0;
        for (Card other : loose) {
            if (!judge.IsWild(other)) promise = std::max(promise, Promise(card, other, lives));
        }
        // A second copy of a card waits for the same neighbours as the first.
        if (std::ranges::count(loose, card) > 1) promise /= 2;
        // A loose card worth 10 costs 30 + 5 = 35 alone, but 21 beside a neighbour that promises
        // 14. Its best partner alone counts, and comparing the card with itself yields 0.
        distance += kLooseCard + judge.Value(card) / 2 - promise;
    }
    return distance;
}

struct Plan {
    Move move;
    int distance = std::numeric_limits<int>::max();
};

// Tries each card outside each layout as the discard. The empty layout leaves out the whole hand,
// so a hand with any card gets a move.
Plan BestPlan(const Cards& hand, const Judge& judge) {
    const Layouts layouts(hand, judge);
    Plan best;
    for (Mask laid : layouts.Each()) {
        const int lives = layouts.Lives(laid);
        const Mask rest = layouts.All() ^ laid;
        for (Mask choices = rest; choices; choices &= choices - 1) {
            const int index = std::countr_zero(choices);
            const Mask loose = rest ^ (1u << index);
            // Two lives with nothing loose win, so the search stops. The lowest int lets this plan
            // pass the test in WantsOpenCard whatever the hand was like before.
            if (lives == 2 && !loose)
                return {{hand[index], layouts.Arrange(laid, 0), true}, std::numeric_limits<int>::min()};
            const int distance = Distance(layouts.Pick(loose), lives, judge);
            if (distance < best.distance) best = {{hand[index], layouts.Arrange(laid, loose)}, distance};
        }
    }
    return best;
}

}  // namespace

Groups BestArrangement(const Cards& hand, const Judge& judge) {
    const Layouts layouts(hand, judge);
    Groups best;
    // Points decide first, then the fewer loose cards. Starting one above kMaxPoints lets a layout
    // that costs the maximum still be taken.
    std::pair least(kMaxPoints + 1, 0);
    for (Mask laid : layouts.Each()) {
        const Mask loose = layouts.All() ^ laid;
        Groups groups = layouts.Arrange(laid, loose);
        const std::pair cost(judge.Points(groups), std::popcount(loose));
        if (cost >= least) continue;
        least = cost;
        best = std::move(groups);
    }
    return best;
}

Move ChooseMove(const Cards& hand, const Judge& judge) { return BestPlan(hand, judge).move; }

bool WantsOpenCard(const Cards& hand, Card open, const Judge& judge) {
    const Layouts layouts(hand, judge);
    int now = std::numeric_limits<int>::max();
    for (Mask laid : layouts.Each()) {
        now = std::min(now, Distance(layouts.Pick(layouts.All() ^ laid), layouts.Lives(laid), judge));
    }
    Cards drawn = hand;
    drawn.push_back(open);
    // The plan has already let a card go, so both distances are for equally many cards. From 100,
    // it must come down to 78 or less.
    return BestPlan(drawn, judge).distance <= now - kWorthTheOpenCard;
}

}  // namespace Server::Rummy
