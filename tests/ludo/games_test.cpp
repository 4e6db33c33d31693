/*
 * Takes a guest through complete games, offline and online, and checks the board on the way
 * whenever it is at rest. PlayToTheResult runs the game, after which the tests read winners,
 * dialog and ranking; ExpectOnlineResult also follows the money through the server's account, the
 * board and the lobby. The server's ledger must add up after every test, the offline ones too.
 */
#include "foundation/helpers/format.h"
#include "foundation/profile/profile_data.h"
#include "ludo/rules/token_list.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "support/lobby_roads.h"
#include "support/ludo_friend.h"
#include "support/ludo_player.h"

using testing::IsEmpty;

namespace {

/// Whole games from the lobby, by taps alone.
class LudoGames : public Driver {
protected:
    void SetUp() override { SignInAsGuest(); }
    void TearDown() override { EXPECT_TRUE(server->store.ledger.Check().AddsUp()); }

    void PlayToTheResult() {
        int checks = 0;
        ludo.PlayUntil([&] {
            // Tokens on their way stand between squares, so places are compared only at rest.
            if (LudoPlayer::IsAtRest()) {
                ++checks;
                EXPECT_THAT(LudoPlayer::Misplaced(), IsEmpty());
            }
            return Sees("result") || HasFailure();
        });
        // Guards against a run in which the board was hardly ever at rest and next to nothing was
        // compared.
        EXPECT_GT(checks, 50);
        Wait(1);
    }

    static std::vector<LudoEntity*> Winners() {
        return Contexts::sharedInstance().ludo.GetEntities(LudoMatcher::Winner());
    }

    void ExpectOnlineResult(int walletBefore, int fee, int prize) {
        ASSERT_EQ(Winners().size(), 1u);
        const bool won = Winners()[0]->isPlayerSelf();
        EXPECT_TRUE(Ludo::AllHome(Winners()[0]->tokens().Value));
        EXPECT_TRUE(Sees(won ? "prize > " + QString::number(prize) : "lose"));
        EXPECT_EQ(TextOf("pot"), "--");
        EXPECT_THAT(log.filter(QRegularExpression("Variable \\[|dropped|ShowError|failed")), IsEmpty());

        // The prize is the whole payout, not the gain: from 1000, a stake of 50 and a prize of 180
        // leave 1130, and a loss leaves 950.
        const int wallet = walletBefore - fee + (won ? prize : 0);
        EXPECT_EQ(OwnAccount().wallets.Total(), wallet);
        EXPECT_EQ(TextOf("seat0 > chips"), GroupDigits(wallet));
        Tap("Lobby");
        WaitForScene("Dashboard");
        WaitFor([&] { return ProfileData::TotalWalletAmount == wallet; });
        EXPECT_EQ(Contexts::sharedInstance().ludo.count(), 0);
    }

    LudoPlayer ludo{*this};
};

}  // namespace

TEST_F(LudoGames, FourPlayersAgainstRobots) {
    LobbyRoads::PlayLudoWithRobots(*this, 4, "green");
    Frame();
    EXPECT_EQ(TextOf("seat0 > name"), ProfileData::DisplayName);
    EXPECT_EQ(Items("Robot").size(), 3);
    PlayToTheResult();

    ASSERT_FALSE(Winners().empty());
    EXPECT_TRUE(Ludo::AllHome(Winners()[0]->tokens().Value));
    EXPECT_TRUE(Sees(Winners()[0]->isRobot() ? "lose" : "robotWin"));
    EXPECT_TRUE(sounds.contains("token_kill"));
    Tap("Lobby");
    WaitForScene("Dashboard");
}

TEST_F(LudoGames, PassAndPlay) {
    LobbyRoads::PassAndPlay(*this, {"Blue", "Green", "Yellow", "Red"});
    Frame();
    for (const LudoEntity* player : LudoPlayer::Players()) {
        EXPECT_EQ(player->playerName().value, player->ludoPlayerView().value->colorName());
    }
    PlayToTheResult();

    ASSERT_EQ(Winners().size(), 3u);
    const QStringList ranking = Texts("ranks");
    // Four pairs of rank and name, so the name for a place is at 2 * place + 1: 1, 3 and 5. Index
    // 7 is the player left over, who is no winner.
    ASSERT_EQ(ranking.size(), 8);
    for (int place = 0; place < 3; ++place) EXPECT_EQ(ranking[2 * place + 1], Winners()[place]->playerName().value);
}

TEST_F(LudoGames, OnlineAgainstHousePlayers) {
    const int wallet = OwnAccount().wallets.Total();
    LobbyRoads::PlayLudoOnline(*this, 50, 4, "red");
    WaitToSee("pot > ₹200", 15);
    EXPECT_TRUE(TextOf("seat1 > name").startsWith("House"));
    PlayToTheResult();
    ExpectOnlineResult(wallet, 50, 180);
}

TEST_F(LudoGames, PrivateBetweenTwoClients) {
    const int wallet = OwnAccount().wallets.Total();
    LudoFriend meera(*this, "Meera");
    const QString code = LobbyRoads::CreateLudoTable(*this, 100, 4);
    LobbyRoads::JoinOwnTable(*this);
    WaitToSee("privateCode > " + code);
    meera.Join(code);
    WaitToSee("waitingSeat > Meera");
    Tap("Start Game");
    PlayToTheResult();

    // Read before ExpectOnlineResult, which leaves the result screen. Only two of the four seats
    // are taken, so the pot is 200 and pays 180: 1000 - 100 + 180 = 1080 for Meera if she wins.
    EXPECT_EQ(meera.Account().wallets.Total(), Sees("lose") ? 1080 : 900);
    ExpectOnlineResult(wallet, 100, 180);
}
