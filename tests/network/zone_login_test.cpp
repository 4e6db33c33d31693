/*
 * Drives the sign-in scene against a scripted zone server and checks where each login ends: in the
 * lobby, at a kept table, or in a toast with the overlay gone. SetUp lets the scene run first and
 * then installs the handlers, which a test may replace, but only before it calls Login, since the
 * answer follows from them. The driver's waits move the app on, so checks come after a wait. The
 * last test signs in as a guest instead and follows what ending the presence takes away: the
 * authorization header, the connection, the user and the profile.
 */
#include "foundation/identity/auth_manager.h"
#include "foundation/profile/profile_data.h"
#include "network/account_presence.h"
#include "network/login_connection_service.h"
#include "platform/rest_client.h"
#include "platform/settings.h"
#include "state/common_systems.h"
#include "state/game_data.h"
#include "support/driver.h"
#include "support/scripted_server.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr char ConnectionError[] = "toast > Error when connecting with server..";

/// The sign-in scene, with a zone that takes any token for the player's name.
class ZoneLogin : public Driver {
protected:
    void SetUp() override {
        Start();
        Wait(2);
        // The last character of the token names the player, so "secret-1" signs in "player 1" and
        // "secret-2" someone else. That lets a test tell two logins apart.
        server->zone.authenticate = [](const SFSObject& params) {
            return Server::LoginVerdict{"player " + GetText(params, "token").value_or("").right(1)};
        };
        // With this handler nothing follows an accepted login, so the test itself decides when
        // room_joined arrives, or lets the login stall.
        server->zone.onLogin = [](Server::User&) {};
    }

    void ExpectFailure(const QString& toast, double timeout = 10) {
        // The toast is awaited first and the overlay checked at that very moment, so the overlay
        // has to be gone by the time the toast can be seen.
        WaitToSee(toast, timeout);
        EXPECT_FALSE(Sees("loading")) << toast.toStdString();
        EXPECT_EQ(Scenes::ActiveName(), "Login");
    }

    LoginConnectionService& service = LoginConnectionService::singleton();
};

TEST_F(ZoneLogin, RoomJoinedLeadsToTheLobbyAndASecondLoginReplacesTheFirst) {
    service.Login("secret-1");
    EXPECT_TRUE(Sees("loading > Connecting with server.."));
    // The name is made by the server, so finding it here shows that the login was answered and the
    // overlay may have moved on to its second text.
    WaitFor([this] { return device->analyticsUserId == "player 1"; });
    EXPECT_TRUE(Sees("loading > Verifying user with server.."));
    EXPECT_THAT(device->analyticsEvents, Contains("login"));

    service.Login("secret-2");
    WaitFor([this] { return device->analyticsUserId == "player 2"; });
    // One user, not two: the second login has to end the first one's session.
    ASSERT_EQ(server->zone.OnlineUsers().size(), 1);

    server->zone.OnlineUsers()[0]->Send("room_joined", {{"isPrivate", true}});
    WaitForScene("Dashboard");
    // isPrivate was sent without rejoined, and alone it must set neither flag.
    EXPECT_FALSE(GameData::Reconnect || GameData::PrivateRoom);
    EXPECT_THAT(log.filter("secret"), IsEmpty());
}

TEST_F(ZoneLogin, ARejoinLeadsToTheLudoTable) {
    server->zone.onLogin = [](Server::User& user) {
        user.Send("room_joined", {{"rejoined", true}, {"isPrivate", true}});
    };
    service.Login("secret-1");
    WaitForScene("Ludo");
    EXPECT_TRUE(GameData::Reconnect && GameData::PrivateRoom);
}

TEST_F(ZoneLogin, ARejoinLeadsToTheTableOfTheGameWhoseSeatTheServerKept) {
    // The made-up token of these logins vouches for no account, which the tables' commands are checked against.
    server->zone.authorize = nullptr;
    for (const QString game : {"Rummy", "Ludo"}) {
        SCOPED_TRACE(game.toStdString());
        // The group doubles as the name of the scene expected below.
        Server::Room& kept =
            server->zone.CreateRoom({.name = game + " 1", .group = game, .maxUsers = 2, .isGame = true});
        // A Rummy table asks for the player's chips as it shows its room.
        kept.Handle("control.chips", [](Server::User&, const SFSObject&) {});
        // The handler holds a reference to this turn's room, so it is replaced on each turn before
        // the login.
        server->zone.onLogin = [&kept](Server::User& user) {
            // Joining comes before the message. The message names no game, so the right table can
            // only be found from the room just joined.
            kept.Join(user);
            user.Send("room_joined", {{"rejoined", true}});
        };
        service.Login("secret-1");
        WaitForScene(game);
        // A table that would leave again gets a second to do so.
        Wait(1);
        EXPECT_EQ(Scenes::ActiveName(), game);
    }
    EXPECT_THAT(log.filter("Unhandled"), IsEmpty());
}

TEST_F(ZoneLogin, ARefusalShowsItsTextAndAnOldVersionAlsoTheUpdateDialog) {
    const std::pair<int, QString> cases[] = {{3, "robot"},
                                             {200, "You are a robot, You can not play the game!!"},
                                             {202, "You are blocked! Please contact administrator."},
                                             {203, "Game is temporary stopped! Try after some time."},
                                             {201, "Download latest version to play the game!!"}};
    for (const auto& [code, text] : cases) {
        // The parameter "robot" is sent with each code, but only two toasts use it: code 3 shows
        // it alone and 200 puts it into a sentence.
        server->zone.authenticate = [code](const SFSObject&) { return Server::LoginVerdict{{}, code, {"robot"}}; };
        service.Login("secret-1");
        ExpectFailure("toast > " + text);
        // This checks both ways: 201 must open the dialog and the other four must not. As 201
        // comes last, its dialog cannot linger into another case.
        EXPECT_EQ(Sees("Install the latest version.."), code == 201);
    }
}

TEST_F(ZoneLogin, TheOverlayNeverStaysUpForAServerThatDropsStallsOrIsDown) {
    service.Login("secret-1");
    // The kick below needs a user who is already online.
    WaitFor([this] { return !server->zone.OnlineUsers().empty(); });
    server->zone.OnlineUsers()[0]->Kick();
    ExpectFailure(ConnectionError);
    // Without this pause the next ExpectFailure could be met by the toast of the kick.
    Wait(4);

    // The server accepts this login and then stays quiet, so only the service's own time limit can
    // end it; two seconds are added as a margin.
    service.Login("secret-1");
    ExpectFailure(ConnectionError, LoginConnectionService::VerifySeconds + 2);
    Wait(4);
    // Giving up must also end the session on the server, not just hide the overlay.
    EXPECT_THAT(server->zone.OnlineUsers(), IsEmpty());

    server->zone.SetReachable(false);
    service.Login("secret-1");
    ExpectFailure(ConnectionError);

    // The probe asks for this once the network is back.
    server->zone.SetReachable(true);
    service.Connect();
    WaitFor([this] { return !server->zone.OnlineUsers().empty(); });
}

using Logout = Driver;

TEST_F(Logout, EndsTheAccountsPresence) {
    SignInAsGuest();
    WaitFor([] { return ProfileData::Initialized; });
    ScriptedServer api;
    api.Answer("/api/echo", R"({"status": 1})");
    const QString apiUrl = Settings::Text("server.apiUrl");
    const auto sendsAuthorization = [&] {
        QObject owner;
        // The address is changed for this one request and put back before the frame runs, so other
        // requests keep going to the usual server.
        Settings::Set("server.apiUrl", api.Url("/api/"));
        RestClient::Get(&owner, "echo", {});
        Settings::Set("server.apiUrl", apiUrl);
        Frame();
        return api.requests.back().head.contains("Bearer");
    };
    // Without this check, finding no header after the presence has ended would prove nothing.
    EXPECT_TRUE(sendsAuthorization());

    EndAccountPresence();
    EXPECT_FALSE(sendsAuthorization());
    WaitForScene("Login");
    // The sign-in scene's probe has run by now, and must not have brought the connection back.
    Wait(3);
    EXPECT_FALSE(GameServerClient()->IsConnected());
    EXPECT_THAT(server->zone.OnlineUsers(), IsEmpty());
    EXPECT_EQ(AuthManager::Instance()->CurrentUser(), nullptr);
    EXPECT_EQ(ProfileData::DisplayName, "");
    EXPECT_EQ(Scenes::ActiveName(), "Login");
}

}  // namespace
