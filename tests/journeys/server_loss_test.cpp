#include "foundation/profile/profile_data.h"
#include "support/lobby_roads.h"
#include "support/ludo_player.h"
#include "support/rummy_player.h"

namespace {

class ServerLoss : public Driver {
protected:
    void SetUp() override { SignInAsGuest(); }

    /// Kills the server under a game, and follows the player through sign-in to the lobby.
    void LoseTheServerAndExpect(const Server::Wallets& wallets) {
        ASSERT_GT(server->store.ledger.Check().openPots, 0);
        ASSERT_LT(OwnAccount().wallets.Total(), wallets.Total());
        StopServer();
        WaitToSee("noInternet");
        Wait(3, 0.25);
        RestartServer();
        WaitForScene("Login");
        WaitForScene("Dashboard");
        Wait(1);
        EXPECT_TRUE(CanTap("ludoOnline"));
        EXPECT_EQ(ProfileData::TotalWalletAmount, wallets.Total());

        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(OwnAccount().wallets, wallets);
            EXPECT_EQ(server->store.ledger.Check().openPots, 0);
            EXPECT_TRUE(server->store.ledger.Check().AddsUp());
            RestartServer();
        }
    }
};

TEST_F(ServerLoss, ALudoStakeComesBackOnce) {
    const Server::Wallets before = OwnAccount().wallets;
    server->ludoDice.script = {6};
    LobbyRoads::PlayLudoOnline(*this, 25);
    LudoPlayer(*this).PlayUntil([this] { return sounds.contains("token_move"); });
    LoseTheServerAndExpect(before);
}

TEST_F(ServerLoss, ARummyStakeComesBackOnceAndTheHandBeforeStaysPaid) {
    RummyPlayer me(*this);
    Server::Wallets afterADrop = OwnAccount().wallets;
    afterADrop.main -= 40;
    for (int hand = 0; hand < 2; ++hand) me.Deal({RummyPlayer::NearlyComplete, RummyPlayer::Hopeless});
    LobbyRoads::PlayRummyOnline(*this, 2);
    me.WaitForTurn();
    Tap("drop");
    Wait(3, 0.25);
    me.WaitForTurn();
    me.Draw();
    LoseTheServerAndExpect(afterADrop);
}

TEST_F(ServerLoss, TheLobbyCatchesUpWithWhatHappenedWhileItsLineWasCut) {
    const qint64 before = ProfileData::TotalWalletAmount;
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    WaitToSee("noInternet");
    ASSERT_TRUE(server->store.ledger.Post(OwnAccount().id, Server::EntryType::Admin, {.main = 77}));
    Wait(5, 0.25);
    EXPECT_EQ(ProfileData::TotalWalletAmount, before);
    server->zone.SetReachable(true);
    WaitFor([&] { return ProfileData::TotalWalletAmount == before + 77 && CanTap("ludoOnline"); });
}

}  // namespace
