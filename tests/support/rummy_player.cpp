/*
 * Plays a Rummy hand through taps and drags, and reads it back from the items on the screen in the
 * shorthand of the tests. Deal queues fixed cards on the server, so it must come before the deal
 * that it is meant for. Gestures look a card up by name through PointOf, then pause so that the
 * next lookup finds the cards in their new places.
 */
#include "support/rummy_player.h"

#include "engine/widgets.h"
#include "support/rummy_cards.h"

void RummyPlayer::Deal(const QStringList& hands, const QString& stock) {
    // One hand is the player's own and the house plays the rest, so three hands make two house
    // players.
    _driver.server->rummy.housePlayers = int(hands.size()) - 1;
    _driver.server->rummy.deals.push_back(Shorthand::Deal(hands, "7H", "6D", stock));
}

void RummyPlayer::WaitForTurn() {
    _driver.WaitFor([this] { return _driver.Sees("hint") && _driver.TextOf("hint").startsWith("Your turn"); }, 60, 0.1);
    // The last discard may still be in the air.
    _driver.Wait(0.6);
}

QString RummyPlayer::NameOf(const QQuickItem* card) {
    // The name comes from the picture's file: a file called Spades_10.png would read as "TS", and
    // one without an underscore is the joker.
    const QStringList words = Sprite(card).fileName().section('.', 0, 0).split('_');
    if (words.size() == 1) return "*";
    return (words.last() == "10" ? "T" : words.last().left(1)) + words.first().left(1);
}

QString RummyPlayer::Hand() const {
    QStringList groups;
    for (const QQuickItem* row : _driver.Items("hand > Cards")) {
        // Keyed by x, so that the names come out from left to right whatever the order of the
        // child items.
        std::map<double, QString> cards;
        for (const QQuickItem* card : row->childItems()) {
            if (card->isVisible() && card->objectName() == "card") cards[card->x()] = NameOf(card);
        }
        QStringList names;
        for (const auto& [x, name] : cards) names.append(name);
        groups.append(names.join(' '));
    }
    return groups.join('|');
}

QStringList RummyPlayer::Labels() const {
    QStringList labels;
    for (const QQuickItem* label : _driver.Items("hand > meld")) labels.append(Text(label));
    return labels;
}

QStringList RummyPlayer::Buttons() const {
    QStringList buttons{"drop", "declare", "confirm", "group", "discard"};
    buttons.removeIf([this](const QString& button) { return !_driver.Sees(button); });
    return buttons;
}

QPoint RummyPlayer::PointOf(const QString& card) const {
    for (const QQuickItem* item : _driver.Items("hand > card")) {
        // The first match is taken if the hand holds two cards of the same name.
        if (NameOf(item) == card) return Driver::PointOf(item, {0.25, 0.5});
    }
    throw std::runtime_error((card + " is not in the hand " + Hand()).toStdString());
}

void RummyPlayer::Select(const QString& cards) {
    for (const QString& card : cards.split(' ')) _driver.TapAt(PointOf(card));
    _driver.Frame();
}

void RummyPlayer::Group(const QString& cards) {
    Select(cards);
    _driver.Tap("group");
    Settle();
}

void RummyPlayer::DragOnto(const QString& card, const QString& otherCard) {
    _driver.Drag(PointOf(card), PointOf(otherCard));
    Settle();
}

void RummyPlayer::DragTo(const QString& card, const QString& place) {
    _driver.Drag(PointOf(card), Driver::PointOf(_driver.Item(place)));
    Settle();
}

void RummyPlayer::Draw(const QString& pile) {
    _driver.Tap(pile);
    _driver.Wait(0.9);
}

void RummyPlayer::CompleteTheHand() {
    Draw();
    Group("AS 2S 3S");
    // The wild seven joins 8S TS JS and stands for the nine. With the three groups of three, that
    // makes 13 of the 14 cards and leaves 2C.
    DragOnto("7C", "8S");
    Group("KH KD KC");
    Group("TH TD TC");
}

// Takes the first user online for the player, so the client must have logged in.
Server::User& RummyPlayer::User() const { return *_driver.server->zone.OnlineUsers().at(0); }
