/*
 * Turns cards into text and back, edits the groups of a hand, and fills up a deal. Writing and
 * parsing share the name tables and the separators: a space inside a card, a comma between cards,
 * a bar between groups. One bad card makes the whole text unreadable, so callers never get part of
 * a hand.
 */
#include "server/rummy/cards.h"

#include <QStringList>
#include <algorithm>

namespace Server::Rummy {
namespace {

const QString kJokerText = "Joker";
// The place in the list is the suit number of a Card, so the order must not change.
const QStringList kSuitNames = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES"};
// Places run from 0 and ranks from kAce, so "CARD_7" at place 6 is rank 7.
const QStringList kRankNames = {"ACE",    "CARD_2", "CARD_3",  "CARD_4", "CARD_5", "CARD_6", "CARD_7",
                                "CARD_8", "CARD_9", "CARD_10", "JACK",   "QUEEN",  "KING"};

template <class List>
QString Join(const List& list, QChar separator) {
    QStringList texts;
    for (const auto& entry : list) texts << Text(entry);
    return texts.join(separator);
}

Cards TwoDecks() {
    // Two default cards are the two printed jokers; with two copies of 52 faces that makes 106
    // cards.
    Cards cards(2);
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = kAce; rank <= kKing; ++rank) cards.insert(cards.end(), 2, {suit, rank});
    }
    return cards;
}

}  // namespace

QString Text(Card card) {
    return card.IsPrintedJoker() ? kJokerText : kSuitNames[card.suit] + ' ' + kRankNames[card.rank - kAce];
}

QString Text(const Cards& cards) { return Join(cards, ','); }

QString Text(const Groups& groups) { return Join(groups, '|'); }

std::optional<Card> ParseCard(QStringView text) {
    text = text.trimmed();
    if (text == kJokerText) return Card{};
    const auto words = text.split(u' ');
    if (words.size() != 2) return std::nullopt;
    const int suit = kSuitNames.indexOf(words[0]);
    const int rank = kRankNames.indexOf(words[1]);
    if (suit < 0 || rank < 0) return std::nullopt;
    return Card{suit, kAce + rank};
}

std::optional<Cards> ParseCards(QStringView text) {
    Cards cards;
    // Splitting an empty text would still give one empty part, which ParseCard refuses.
    if (text.trimmed().isEmpty()) return cards;
    for (QStringView part : text.split(u',')) {
        const auto card = ParseCard(part);
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

std::optional<Groups> ParseHand(QStringView text) {
    Groups groups;
    for (QStringView part : text.split(u'|')) {
        const auto cards = ParseCards(part);
        if (!cards) return std::nullopt;
        if (!cards->empty()) groups.push_back(*cards);
    }
    return groups;
}

Cards Flatten(const Groups& groups) {
    Cards cards;
    for (const Cards& group : groups) cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

Groups GroupBySuit(Cards cards) {
    std::ranges::sort(cards);
    // The slot after the four suits takes the printed jokers, whose suit of 0 would otherwise put
    // them among the clubs.
    Groups groups(kSuits + 1);
    for (Card card : cards) groups[card.IsPrintedJoker() ? kSuits : card.suit].push_back(card);
    std::erase(groups, Cards{});
    return groups;
}

void Remove(Groups& groups, Card card) {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const auto found = std::find(group->rbegin(), group->rend(), card);
        if (found == group->rend()) continue;
        // The base of a reverse iterator lies one past its element, so stepping on once first
        // gives the element itself.
        group->erase(std::next(found).base());
        break;
    }
    std::erase(groups, Cards{});
}

Deal Deal::Completed(int players, QRandomGenerator& random) const {
    Deal deal = *this;
    deal.hands.resize(players);

    Cards placed = Flatten(deal.hands);
    placed.insert(placed.end(), stock.begin(), stock.end());
    if (cut) placed.push_back(*cut);
    if (open) placed.push_back(*open);

    Cards rest = TwoDecks();
    // Each placed card takes out one copy, so its twin can still be dealt.
    for (Card card : placed) {
        if (const auto found = std::ranges::find(rest, card); found != rest.end()) rest.erase(found);
    }
    std::shuffle(rest.begin(), rest.end(), random);

    auto next = rest.begin();
    // The hands are filled first, then the cut and open cards, and the remainder joins the stock
    // behind any cards set in advance. Two fresh hands leave 106 - 26 - 2 = 78. Nine would need
    // 119, more than there are.
    for (Cards& hand : deal.hands) {
        while (hand.size() < kHandSize) hand.push_back(*next++);
    }
    if (!cut) deal.cut = *next++;
    if (!open) deal.open = *next++;
    deal.stock.insert(deal.stock.end(), next, rest.end());
    return deal;
}

}  // namespace Server::Rummy
