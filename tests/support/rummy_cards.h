#pragma once

#include <QStringList>

#include "server/rummy/cards.h"

/// The server's cards in shorthand: "AS 2S 3S | TH TD *", where T is the ten and * the printed joker.
namespace Shorthand {

inline Server::Rummy::Card Card(const QString& text) {
    if (text == "*") return {};
    return {int(QString("CDHS").indexOf(text[1])), int(QString("*A23456789TJQK").indexOf(text[0]))};
}

inline Server::Rummy::Groups Hand(const QString& text) {
    Server::Rummy::Groups groups;
    for (const QString& group : text.split('|')) {
        groups.emplace_back();
        for (const QString& card : group.split(' ', Qt::SkipEmptyParts)) groups.back().push_back(Card(card));
    }
    return groups;
}

inline Server::Rummy::Cards Cards(const QString& text) { return Flatten(Hand(text)); }

/// As a card, card list or hand travels between client and server.
inline QString Text(const QString& text) { return Server::Rummy::Text(Hand(text)); }

/// The hands are in the order of the seats.
inline Server::Rummy::Deal Deal(const QStringList& hands, const QString& cut, const QString& open,
                                const QString& stock = {}) {
    Server::Rummy::Deal deal{{}, Card(cut), Card(open), Cards(stock)};
    for (const QString& hand : hands) deal.hands.push_back(Cards(hand));
    return deal;
}

}  // namespace Shorthand
