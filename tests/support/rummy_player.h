#pragma once

#include "support/driver.h"

/// Plays at the Rummy table through a driver. Cards are in the shorthand of rummy_cards.h.
class RummyPlayer {
public:
    /// With sevens wild, the first card of the closed deck completes it, and the two of clubs is left over.
    static constexpr auto NearlyComplete = "AS 2S 3S 8S TS JS TH KH TD KD 2C 7C KC";
    /// Worth the cap, however it is arranged.
    static constexpr auto Hopeless = "AH 4H 9H QH AD 4D 9D QD 5C 8C JC 5S KS";

    explicit RummyPlayer(Driver& driver) : _driver(driver) {}

    /// Fixes the next deal: one hand for each seat in order, the cut seven of hearts, and the six of diamonds open.
    void Deal(const QStringList& hands = {NearlyComplete, Hopeless, Hopeless}, const QString& stock = "TC 3D 3H 6H 6C");
    /// Waits until the hint asks for a draw.
    void WaitForTurn();

    /// As the player sees it, from left to right: "AS 2S|KH".
    QString Hand() const;
    QStringList Labels() const;
    /// The action buttons on show.
    QStringList Buttons() const;
    static QString NameOf(const QQuickItem* card);
    /// A spot of the card that its neighbour does not cover.
    QPoint PointOf(const QString& card) const;

    void Select(const QString& cards);
    void Group(const QString& cards);
    void DragOnto(const QString& card, const QString& otherCard);
    void DragTo(const QString& card, const QString& place);
    /// Taps "closedDeck" or "openPile", and waits until the card has landed.
    void Draw(const QString& pile = "closedDeck");
    /// From the default deal on the first turn: draws, and makes four melds with the two of clubs apart.
    void CompleteTheHand();

    /// The player and the table's room on the server.
    Server::User& User() const;
    Server::Room& Room() const { return *User().Rooms().back(); }

private:
    void Settle() { _driver.Wait(0.3); }

    Driver& _driver;
};
