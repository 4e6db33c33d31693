/*
 * Compares two implementations of the meld rules, the client's and the server's, on 40000 random
 * groups. Each round draws a cut card and a group, has the server's judge classify it, then passes
 * both as text through the client's catalogue and expects the same kind of meld. The seed is
 * fixed, so a failing group comes up again on the next run.
 */
#include <gtest/gtest.h>

#include "rummy/cards/card_utils.h"
#include "server/rummy/judge.h"

namespace {

namespace House = Server::Rummy;
namespace Utils = Rummy::CardUtils;

// The order of the questions matters, because the kinds overlap: a pure sequence also passes as a
// sequence, and three wild cards pass as both sequence and set. The first match wins.
House::Meld ClientMeld(const CardList& cards, const Card& cut) {
    if (Utils::IsPureSequence(cards)) return House::Meld::PureSequence;
    if (Utils::IsSequence(cards, cut)) return House::Meld::Sequence;
    return Utils::IsSet(cards, cut) ? House::Meld::Set : House::Meld::None;
}

/// A run (which may go round the corner) or a set with a few cards swapped, since most random groups are nothing.
House::Cards NearMeld(QRandomGenerator& random, House::Card cut) {
    // Seven times in eight the size is 1 to 6, otherwise 7 to one more than a full hand, as the
    // upper bound is excluded.
    const int size = random.bounded(8) ? random.bounded(1, 7) : random.bounded(7, House::kHandSize + 2);
    const bool run = random.bounded(2);
    const int suit = random.bounded(4), rank = random.bounded(13);
    House::Cards cards;
    for (int i = 0; i < size; ++i) {
        // The possible swaps are a printed joker (rank 0), a card of the cut rank, a card of the
        // run's suit, and any suited card.
        const House::Card swaps[] = {{},
                                     {cut.rank ? random.bounded(4) : 0, cut.rank},
                                     {suit, random.bounded(1, 14)},
                                     {random.bounded(4), random.bounded(1, 14)}};
        // With rank 11, a run goes 12, 13, 1, 2, so it turns the corner. A set of more than four
        // cards repeats its suits.
        const House::Card next = run ? House::Card{suit, (rank + i) % 13 + 1} : House::Card{(suit + i) % 4, rank + 1};
        cards.push_back(random.bounded(4) ? next : swaps[random.bounded(4)]);
    }
    std::shuffle(cards.begin(), cards.end(), random);
    return cards;
}

TEST(MeldRules, TheLabelsAgreeWithTheServersJudge) {
    QRandomGenerator random(2024);
    const Cards catalogue;
    std::map<House::Meld, int> seen;
    for (int i = 0; i < 40000; ++i) {
        const int cutRank = random.bounded(14);
        const House::Card cut{cutRank ? random.bounded(4) : 0, cutRank};
        const House::Cards group = NearMeld(random, cut);
        const House::Meld meld = House::Judge(cut).Classify(group);
        // An unreadable text makes value() throw, which fails the test too.
        ASSERT_EQ(ClientMeld(catalogue.GetCards(Text(group)).value(), catalogue.GetCard(Text(cut)).value()), meld)
            << Text(group).toStdString() << " with " << Text(cut).toStdString() << " cut";
        ++seen[meld];
    }
    for (auto meld : {House::Meld::None, House::Meld::Set, House::Meld::Sequence, House::Meld::PureSequence}) {
        // Without this floor, the two judges could agree merely because nearly all groups were
        // nothing.
        EXPECT_GT(seen[meld], 1000) << "too few groups of kind " << int(meld);
    }
}

}  // namespace
