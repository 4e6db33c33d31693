#pragma once

#include <QRandomGenerator>
#include <QString>
#include <compare>
#include <optional>
#include <vector>

namespace Server::Rummy {

inline constexpr int kHandSize = 13;
inline constexpr int kSuits = 4;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;

/// The default card is the printed joker.
struct Card {
    int suit = 0;  ///< clubs, diamonds, hearts, spades
    int rank = 0;  ///< kAce to kKing

    bool IsPrintedJoker() const { return rank == 0; }
    auto operator<=>(const Card&) const = default;
};

using Cards = std::vector<Card>;
using Groups = std::vector<Cards>;

QString Text(Card card);
QString Text(const Cards& cards);
QString Text(const Groups& groups);

/// Each gives nothing for a malformed text. Empty groups are left out of a hand.
std::optional<Card> ParseCard(QStringView text);
std::optional<Cards> ParseCards(QStringView text);
std::optional<Groups> ParseHand(QStringView text);

Cards Flatten(const Groups& groups);
/// One group for each suit held, in rank order, and one for the printed jokers.
Groups GroupBySuit(Cards cards);
/// Takes out the last copy of the card, and its group if that leaves it empty.
void Remove(Groups& groups, Card card);

/// Where the cards lie when a hand starts.
struct Deal {
    std::vector<Cards> hands;
    std::optional<Card> cut;
    std::optional<Card> open;
    Cards stock;  ///< the first card is drawn first

    /// This deal with everything it leaves open filled at random from two decks and their two jokers.
    Deal Completed(int players, QRandomGenerator& random) const;
};

}  // namespace Server::Rummy
