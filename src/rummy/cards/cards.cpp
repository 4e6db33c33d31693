/*
 * Builds the card catalogue and reads card text against it. A hand is split into groups, a group
 * into cards, and each card is looked up by suit and rank, so the result carries the catalogue's
 * picture. One malformed card makes its whole group, and with it the whole hand, come back as
 * nothing.
 */
#include "rummy/cards/cards.h"

#include <algorithm>

#include "engine/log.h"

namespace {

const QString JokerName = "Joker";
// Both lists follow the order of their enums, because an index here is cast to the enum value and
// back.
const QStringList SuitNames{"CLUBS", "DIAMONDS", "HEARTS", "SPADES"};
const QStringList RankNames{"CARD_2", "CARD_3",  "CARD_4", "CARD_5", "CARD_6", "CARD_7", "CARD_8",
                            "CARD_9", "CARD_10", "JACK",   "QUEEN",  "KING",   "ACE"};

// Without a match this gives a default Card, which reads as CLUBS CARD_2 with no picture, not as
// an absence.
Card First(const CardList& cards, auto matches) {
    const auto found = std::ranges::find_if(cards, matches);
    return found == cards.end() ? Card{} : *found;
}

/// Reads every part of the text, or nothing if one of them is malformed.
template <typename Part>
std::optional<QList<Part>> ReadParts(const QString& text, QChar separator, auto read) {
    QList<Part> parts;
    // Splitting an empty text would give one empty part, which GetCard rejects. Returning early
    // keeps the middle group of "Joker||Joker" as an empty list.
    if (text.isEmpty()) return parts;
    for (const QString& partText : text.split(separator)) {
        const std::optional<Part> part = read(partText);
        if (!part) return std::nullopt;
        parts.append(*part);
    }
    return parts;
}

}  // namespace

QString Card::StringCard() const {
    return joker ? JokerName : SuitNames[int(cardSuit)] + ' ' + RankNames[int(cardRank)];
}

Cards::Cards(QObject* parent) : QObject(parent) {
    for (int suit = 0; suit < SuitNames.size(); ++suit) {
        for (int rank = 0; rank < RankNames.size(); ++rank)
            cards.append(Card{false, CardSuitEnum(suit), CardRankEnum(rank)});
    }
    cards.append(Card{.joker = true});
    // Runs after the joker is added, so that it gets its picture, Joker.svg, as well.
    for (Card& card : cards) card.image = QUrl("qrc:/art/cards/" + card.StringCard().replace(' ', '_') + ".svg");
}

std::optional<Card> Cards::GetCard(const QString& stringCard) const {
    const QString text = stringCard.trimmed();
    if (text == JokerName) return First(cards, [](const Card& card) { return card.joker; });

    const QStringList parts = text.split(' ');
    // value() gives an empty string past the end, so "HEARTS" alone finds no rank and counts as
    // malformed.
    const auto suit = SuitNames.indexOf(parts.value(0).trimmed());
    const auto rank = RankNames.indexOf(parts.value(1).trimmed());
    if (suit < 0 || rank < 0) {
        Log::Error(QString("Malformed card text \"%1\"").arg(stringCard));
        return std::nullopt;
    }
    return First(cards, [&](const Card& card) {
        // The printed joker carries the default suit and rank, so it has to be ruled out
        // explicitly.
        return !card.joker && card.cardSuit == CardSuitEnum(suit) && card.cardRank == CardRankEnum(rank);
    });
}

std::optional<CardList> Cards::GetCards(const QString& cardsString) const {
    return ReadParts<Card>(cardsString, ',', [this](const QString& text) { return GetCard(text); });
}

std::optional<CardGroups> Cards::GetGroups(const QString& handString) const {
    return ReadParts<CardList>(handString.trimmed(), '|', [this](const QString& text) { return GetCards(text); });
}

std::optional<Card> Cards::GetCardByRank(const QString& cardString) const {
    return GetCard("SPADES " + cardString.trimmed());
}
