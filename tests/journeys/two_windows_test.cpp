#include "platform/game_server/sfs_client.h"
#include "signin/login_manager.h"
#include "state/common_systems.h"
#include "state/game_data.h"
#include "support/lobby_roads.h"

namespace {

constexpr char Elsewhere[] = "choice > This account has just been signed in somewhere else, so it was signed out here.";

/// A second copy of the game on the same preferences, with no screen: it signs the same player in to the zone, with
/// a token of the same identity, and stays wherever the server puts it.
class OtherWindow {
public:
    explicit OtherWindow(Driver& driver) {
        Server::LocalServer& server = *driver.server;
        const QString token = server.identities.Issue(driver.OwnAccount().identity, Server::TokenKind::Id);
        _client.on.connection.Add(&_client, [this, token](bool) {
            _client.Login("", "", "Zerinth", {{"token", token}});
        });
        _client.on.extensionResponse.Add(&_client, [this](const QString& command, const SFSObject& parameters) {
            if (command == "room_joined") roomJoined = parameters;
        });
        FrameClock::EveryFrame(&_client, [this] { _client.ProcessEvents(); });
        _client.Connect({"127.0.0.1", server.settings.gamePort, "Zerinth"});
        driver.WaitFor([this] { return roomJoined.has_value(); });
    }

    bool IsSignedIn() const { return _client.MySelf() != nullptr; }

    std::optional<SFSObject> roomJoined;

private:
    SFSClient _client;
};

/// The game and another window of the same player, and the number of times that the zone let that player in.
class TwoWindows : public Driver {
protected:
    void SetUp() override {
        SignInAsGuest();
        server->zone.onLogin = [this, welcome = server->zone.onLogin](Server::User& user) {
            ++logins;
            welcome(user);
        };
    }

    /// The other window signs in later; it keeps the player, and this one asks before it signs in again.
    void ExpectTheLaterToHold(OtherWindow& other, double seconds = 8) {
        // Long enough for many rounds of two windows signing each other out.
        Wait(seconds, 0.25);
        EXPECT_EQ(logins, 1);
        EXPECT_TRUE(other.IsSignedIn());
        EXPECT_EQ(Scenes::ActiveName(), "Login");
        EXPECT_TRUE(Sees(Elsewhere));
        EXPECT_FALSE(Sees("loading"));
        EXPECT_FALSE(Sees("reconnecting"));
        EXPECT_FALSE(GameServerClient() && GameServerClient()->IsConnected());
    }

    int logins = 0;
};

TEST_F(TwoWindows, TheLaterSignInHoldsAndTheEarlierWaitsUntilThePlayerWantsItBack) {
    OtherWindow other(*this);
    EXPECT_EQ(other.roomJoined->GetBool("rejoined"), false);
    // Longer than the checks that bring back a player whose game server was away.
    ExpectTheLaterToHold(other, 3 * LoginManager::LongestRetrySeconds);
    Back();
    Wait(2);
    EXPECT_FALSE(Sees("choice"));
    // Going on as the same guest asks first too.
    AcceptDisclaimers();
    Type("guestName", "Asha");
    Tap("guest");
    WaitToSee(Elsewhere);
    EXPECT_EQ(logins, 1);

    Tap("choice > Play here");
    WaitForScene("Dashboard");
    WaitFor([&] { return !other.IsSignedIn(); });
    Wait(5, 0.25);
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(GameServerClient()->IsConnected());
}

TEST_F(TwoWindows, ASeatAtATableGoesWithThePlayerToTheLaterWindowAndBack) {
    LobbyRoads::PlayLudoOnline(*this, 25);
    WaitFor([this] { return server->store.ledger.Check().openPots > 0; });
    const Server::Wallets staked = OwnAccount().wallets;
    const qint64 pot = server->store.ledger.Check().openPots;

    OtherWindow other(*this);
    EXPECT_EQ(other.roomJoined->GetBool("rejoined"), true);
    ExpectTheLaterToHold(other);
    EXPECT_EQ(OwnAccount().wallets, staked);
    EXPECT_EQ(server->store.ledger.Check().openPots, pot);

    Tap("choice > Play here");
    WaitForScene("Ludo");
    EXPECT_TRUE(GameData::Reconnect);
    WaitFor([&] { return !other.IsSignedIn(); });
    EXPECT_EQ(OwnAccount().wallets, staked);
}

}  // namespace
