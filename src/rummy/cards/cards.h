#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <optional>

enum class CardSuitEnum { CLUBS, DIAMONDS, HEARTS, SPADES };
enum class CardRankEnum {
    CARD_2,
    CARD_3,
    CARD_4,
    CARD_5,
    CARD_6,
    CARD_7,
    CARD_8,
    CARD_9,
    CARD_10,
    JACK,
    QUEEN,
    KING,
    ACE
};

struct Card {
    /// A printed joker, whose suit and rank mean nothing.
    bool joker = false;
    CardSuitEnum cardSuit = CardSuitEnum::CLUBS;
    CardRankEnum cardRank = CardRankEnum::CARD_2;
    QUrl image;

    /// "Joker", or suit and rank as in "HEARTS CARD_2".
    QString StringCard() const;

    bool operator==(const Card&) const = default;
};

using CardList = QList<Card>;
using CardGroups = QList<CardList>;

/// The deck catalogue, which turns card text into faces. Malformed text is logged and yields nothing; a well-formed
/// card that the catalogue lacks yields the empty card.
class Cards : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Starts with the 52 faces and the printed joker. A picture is named as its card's text, with "_" for the blank.
    explicit Cards(QObject* parent = nullptr);

    std::optional<Card> GetCard(const QString& stringCard) const;
    /// Reads cards joined with ",".
    std::optional<CardList> GetCards(const QString& cardsString) const;
    /// Reads a hand: card lists joined with "|". Empty groups are kept; a blank text has no groups.
    std::optional<CardGroups> GetGroups(const QString& handString) const;
    /// The spade of the named rank.
    std::optional<Card> GetCardByRank(const QString& cardString) const;

    CardList cards;
};
