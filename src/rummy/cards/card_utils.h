#pragma once

#include <array>
#include <span>

#include "rummy/cards/cards.h"

/// The meld rules behind the labels. The server judges a hand; nothing here blocks a move. `jokerCard` is the cut card.
namespace Rummy::CardUtils {

using enum CardRankEnum;
inline constexpr std::array CardSortType1{ACE,    CARD_2, CARD_3,  CARD_4, CARD_5, CARD_6, CARD_7,
                                          CARD_8, CARD_9, CARD_10, JACK,   QUEEN,  KING};
inline constexpr std::array CardSortType2{CARD_2, CARD_3,  CARD_4, CARD_5, CARD_6, CARD_7, CARD_8,
                                          CARD_9, CARD_10, JACK,   QUEEN,  KING,   ACE};

/// A run holds each rank once, so it is never longer than this.
inline constexpr qsizetype LongestRun = CardSortType1.size();

bool IsPreValid(const CardList& cards);
/// Printed jokers and the cut card's rank are wild; aces are when a printed joker was cut.
bool IsJoker(const Card& card, const Card& jokerCard);
/// A printed joker speaks for itself, so only the other wild cards carry the mark.
bool HasWildMark(const Card& card, const Card& jokerCard);
CardList GetAllJokers(const CardList& cards, const Card& jokerCard);
bool AllJokers(const CardList& cards, const Card& jokerCard);
bool IsSameSuite(const CardList& cards);
bool IsSameRank(const CardList& cards);

/// The gaps between distinct ranks in one order.
int GetMissingCountBySortedType(std::span<const CardRankEnum> order, const QList<CardRankEnum>& ranks);
/// The gaps with the ace low or high, whichever leaves fewer. A run never wraps round.
int GetMissingCardCount(const QList<CardRankEnum>& ranks);

bool IsPureSequence(const CardList& cards);
bool IsSequence(const CardList& cards, const Card& jokerCard);
bool IsSet(const CardList& cards, const Card& jokerCard);

/// The first life is a pure sequence; the second is one more sequence of any kind.
struct Lives {
    bool hasFirstLife = false;
    bool hasSecondLife = false;
};
Lives GetLives(const CardGroups& groups, const Card& jokerCard);

}  // namespace Rummy::CardUtils
