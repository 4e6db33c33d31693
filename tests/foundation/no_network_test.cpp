/*
 * Follows the watchdog that covers the game while the network is away, by switching the fake
 * device's network off and on. Time is moved on by Wait, and a QPointer to the scene tells whether
 * the game was restarted, since it turns null when the scene is deleted.
 */
#include "foundation/kit/check_internet.h"
#include "state/game_data.h"
#include "support/driver.h"

namespace {

class NoNetwork : public Driver {};

TEST_F(NoNetwork, TheOverlayStaysWhileTheNetworkIsAwayAndThenTheGameRestarts) {
    const QPointer<QQuickItem> scene = StartWith("GameButton { text: 'Play' }");
    device->reachable = false;
    Wait(4.1);
    EXPECT_TRUE(Sees("noNetwork"));
    EXPECT_FALSE(CanTap("Play"));
    // A long absence alone must not restart anything; the scene goes only once the network is
    // back.
    Wait(20, 0.5);
    EXPECT_TRUE(scene);

    device->reachable = true;
    Wait(4.1);
    EXPECT_FALSE(Sees("noNetwork"));
    EXPECT_EQ(Scenes::ActiveName(), "Login");
}

TEST_F(NoNetwork, TryingAgainRestartsUnderTheOverlayAndASecondWatchdogGoes) {
    const QPointer<CheckInternet> second = Find<CheckInternet>(
        StartWith("Item { Item { CheckInternet { netfailedUI: other } Item { id: other; visible: false } } }"));
    Frame();
    EXPECT_FALSE(second);

    device->reachable = false;
    WaitToSee("noNetwork");
    Tap("Try again");
    WaitForScene("Login");
    // The login scene has loaded with the network still away, so the overlay must cover it too.
    EXPECT_FALSE(CanTap("guest"));
    device->reachable = true;
    WaitFor([&] { return CanTap("guest"); });
}

TEST_F(NoNetwork, AnOfflineLudoGameIsLeftAlone) {
    StartWith("Item {}");
    device->reachable = false;
    WaitToSee("noNetwork");

    GameData::PlayWithRobot(2);
    Load("Ludo");
    const QPointer<QQuickItem> table = Stage::Instance().scene();
    // The device is still offline here, so the overlay must go because of the robot game, and its
    // table must stay.
    Wait(9);
    EXPECT_FALSE(Sees("noNetwork"));
    EXPECT_TRUE(table);
}

}  // namespace
