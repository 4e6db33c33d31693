/*
 * Decides which meld a group of cards forms and which lives a hand has. The checks that allow wild
 * cards set them apart, test the remaining naturals for suit, rank and gaps, and let the wild ones
 * fill the gaps. GetLives then runs both sequence checks over the groups of a hand. The functions
 * keep no state and change no argument.
 */
#include "rummy/cards/card_utils.h"

#include <algorithm>

namespace Rummy::CardUtils {
namespace {

CardList Naturals(CardList cards, const Card& jokerCard) {
    cards.removeIf([&](const Card& card) { return IsJoker(card, jokerCard); });
    return cards;
}

bool AllSame(const CardList& cards, auto field) {
    return std::ranges::adjacent_find(cards, std::not_equal_to{}, field) == cards.end();
}

// Works on its own copy, since the sort that brings equal values side by side would upset the
// caller's order.
bool AllDistinct(CardList cards, auto field) {
    std::ranges::sort(cards, {}, field);
    return std::ranges::adjacent_find(cards, {}, field) == cards.end();
}

bool IsRun(const CardList& cards, qsizetype allowedGaps) {
    QList<CardRankEnum> ranks;
    for (const Card& card : cards) ranks.append(card.cardRank);
    // Distinct ranks are checked before the gaps, since a duplicate would hide one: 5, 5, 7 spans
    // three ranks with three cards, which counts as 0 missing.
    return IsSameSuite(cards) && AllDistinct(cards, &Card::cardRank) && GetMissingCardCount(ranks) <= allowedGaps;
}

}  // namespace

bool IsPreValid(const CardList& cards) { return cards.size() > 2; }

bool IsJoker(const Card& card, const Card& jokerCard) {
    return card.joker || card.cardRank == (jokerCard.joker ? ACE : jokerCard.cardRank);
}

bool HasWildMark(const Card& card, const Card& jokerCard) { return !card.joker && IsJoker(card, jokerCard); }

CardList GetAllJokers(const CardList& cards, const Card& jokerCard) {
    CardList jokers = cards;
    jokers.removeIf([&](const Card& card) { return !IsJoker(card, jokerCard); });
    return jokers;
}

bool AllJokers(const CardList& cards, const Card& jokerCard) { return Naturals(cards, jokerCard).isEmpty(); }

bool IsSameSuite(const CardList& cards) { return AllSame(cards, &Card::cardSuit); }

bool IsSameRank(const CardList& cards) { return AllSame(cards, &Card::cardRank); }

int GetMissingCountBySortedType(std::span<const CardRankEnum> order, const QList<CardRankEnum>& ranks) {
    if (ranks.isEmpty()) return 0;
    const auto position = [order](CardRankEnum rank) { return std::ranges::find(order, rank) - order.begin(); };
    const auto [lowest, highest] = std::ranges::minmax(ranks, {}, position);
    return int(position(highest) - position(lowest) + 1 - ranks.size());
}

int GetMissingCardCount(const QList<CardRankEnum>& ranks) {
    // Q, K, A leaves 10 gaps with the ace low and 0 with it high; K, A, 2 leaves 10 either way.
    return std::min(GetMissingCountBySortedType(CardSortType1, ranks),
                    GetMissingCountBySortedType(CardSortType2, ranks));
}

bool IsPureSequence(const CardList& cards) {
    // Only printed jokers are barred. A card of the cut rank counts at face value here.
    return IsPreValid(cards) && std::ranges::none_of(cards, &Card::joker) && IsRun(cards, 0);
}

bool IsSequence(const CardList& cards, const Card& jokerCard) {
    return IsPreValid(cards) && cards.size() <= LongestRun &&
           IsRun(Naturals(cards, jokerCard), GetAllJokers(cards, jokerCard).size());
}

bool IsSet(const CardList& cards, const Card& jokerCard) {
    const CardList naturals = Naturals(cards, jokerCard);
    return IsPreValid(cards) && AllDistinct(naturals, &Card::cardSuit) && IsSameRank(naturals);
}

Lives GetLives(const CardGroups& groups, const Card& jokerCard) {
    const bool hasFirstLife = std::ranges::any_of(groups, IsPureSequence);
    const auto sequences =
        std::ranges::count_if(groups, [&](const CardList& cards) { return IsSequence(cards, jokerCard); });
    // A pure sequence passes IsSequence too, so the count includes the first life and has to reach
    // two.
    return {hasFirstLife, hasFirstLife && sequences > 1};
}

}  // namespace Rummy::CardUtils
