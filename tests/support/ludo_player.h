#pragma once

#include <array>

#include "state/contexts.h"
#include "support/driver.h"

/// Plays at the Ludo table through a driver, and sets up offline positions.
class LudoPlayer {
public:
    using Positions = std::array<int, 4>;

    explicit LudoPlayer(Driver& driver) : _driver(driver) {}

    static std::vector<LudoEntity*> Players();
    /// Offline the ids are "0" to "3".
    static LudoEntity* Player(const QString& id);
    static LudoEntity* Me();
    /// By token id.
    static Positions PositionsOf(const LudoEntity* player);
    static QQuickItem* TokenItem(const LudoEntity* player, int id);

    /// Offline: puts the tokens of the first players on these positions, and waits until they stand there.
    void Arrange(const std::vector<Positions>& positions);
    /// Offline: makes the next roll of the player on turn show this face.
    static void Rig(int face);
    /// Offline: taps the dice for this face.
    void Roll(int face);
    void TapToken(const LudoEntity* player, int id);

    /// Taps the dice or a movable token, if there is one.
    void TapWhatIsOffered();
    /// Plays in coarse steps until the condition holds.
    void PlayUntil(const std::function<bool()>& condition);

    static bool IsAtRest();
    void WaitForRest();
    /// A line for each token that is not drawn where its record says, at the size that its stack calls for.
    static QStringList Misplaced();

private:
    Driver& _driver;
};
