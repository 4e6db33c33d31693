#include "platform/game_server/sfs_client.h"
#include "platform/settings.h"
#include "state/common_systems.h"
#include "support/lobby_roads.h"
#include "support/slow_link.h"

using testing::IsEmpty;

namespace {

using Server::Game;

struct GivingUp {
    Game game;
    /// How long the line holds each chunk of bytes, each way.
    double seconds;
    /// Whether the player waits for the message that no table answered, or goes back before it.
    bool waitsToBeTold;
};

void PrintTo(const GivingUp& road, std::ostream* out) {
    *out << (road.game == Game::Ludo ? "Ludo" : "Rummy") << " at " << road.seconds << " s"
         << (road.waitsToBeTold ? ", told" : ", back");
}

/// The player reaches the zone through a line that holds each chunk of bytes, each way, for several seconds, as on a
/// weak phone signal, from the choice of a table on. So slow a line is soon given up for silent, too.
class SlowJoin : public Driver, public testing::WithParamInterface<GivingUp> {
protected:
    void SetUp() override {
        link = std::make_unique<SlowLink>(server->clock, server->settings.gamePort);
        Settings::Set("server.port", link->Port());
        SignInAsGuest();
        account = OwnAccount();
    }

    void TearDown() override { EXPECT_TRUE(server->store.ledger.Check().AddsUp()); }

    std::unique_ptr<SlowLink> link;
    Server::Account account;
};

TEST_P(SlowJoin, ASeatThatThePlayerGaveUpOnCostsNothing) {
    const auto [game, seconds, waitsToBeTold] = GetParam();
    // The seat arrives at the server a while after the request is sent.
    bool wasSeated = false;
    const auto isSeated = [this] {
        const Server::User* user = server->zone.FindUser(QString::number(account.id));
        return user && server->tables.TableOf(*user);
    };
    server->clock.Every(&*link, 0.25, [&] { wasSeated |= isSeated(); });
    link->SetDelay(seconds);
    game == Game::Ludo ? LobbyRoads::PlayLudoOnline(*this, 10, 2) : LobbyRoads::PlayRummyOnline(*this, 1);
    EXPECT_TRUE(Sees("Joining public room.."));
    if (waitsToBeTold) {
        WaitToSee("No table answered. Please try again.", 30, 0.25);
        EXPECT_FALSE(GameServerClient()->LastJoinedRoom()->isGame);
    } else {
        Wait(3, 0.25);
        Back();
        WaitForScene("Dashboard");
    }
    // Long enough for the seat to arrive, for a game to begin and end at it, and for the server to let the session go.
    Wait(120, 0.25);
    EXPECT_TRUE(wasSeated);
    EXPECT_FALSE(isSeated());
    EXPECT_EQ(server->store.accounts.Find(account.id)->wallets, account.wallets);
    EXPECT_THAT(server->store.pots.History(account.id, game), IsEmpty());
}

// At 8 s the seat would arrive before the message that no table answered, at 11 s after it.
INSTANTIATE_TEST_SUITE_P(Roads, SlowJoin,
                         testing::Values(GivingUp{Game::Ludo, 8, false}, GivingUp{Game::Ludo, 11, true},
                                         GivingUp{Game::Rummy, 8, false}, GivingUp{Game::Rummy, 11, true}));

}  // namespace
