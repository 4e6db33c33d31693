#pragma once

#include <QMap>
#include <QString>

/// Turns shorthand such as "AS 2S *|10H JH" into hand text; "*" is the printed joker.
inline QString HandText(const QString& shorthand) {
    static const QMap<QString, QString> suits{{"C", "CLUBS"}, {"D", "DIAMONDS"}, {"H", "HEARTS"}, {"S", "SPADES"}};
    static const QMap<QString, QString> ranks{{"J", "JACK"}, {"Q", "QUEEN"}, {"K", "KING"}, {"A", "ACE"}};
    QStringList groups;
    for (const QString& group : shorthand.split('|')) {
        QStringList cards;
        for (const QString& card : group.split(' ', Qt::SkipEmptyParts)) {
            const QString rank = card.chopped(1);
            cards.append(card == "*" ? "Joker" : suits[card.right(1)] + ' ' + ranks.value(rank, "CARD_" + rank));
        }
        groups.append(cards.join(','));
    }
    return groups.join('|');
}
