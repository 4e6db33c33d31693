/*
 * Follows players from the first start to the lobby and back, through faults, outages, restarts
 * and logout, and checks the gates that can stop them. The version check, the back end's login and
 * the zone's login come in that order, and the remote settings must also be decided before the
 * zone is entered. Faults are made at the server: overrides replace a reply, held delays it until
 * Release, and the zone can drop or delay its connections. A stored session carries a player over
 * from one Start to the next, so later parts of a test often need no tap.
 */
#include <QKeyEvent>
#include <QTcpServer>

#include "foundation/identity/app_update_handler.h"
#include "foundation/profile/game_defaults.h"
#include "foundation/profile/profile_data.h"
#include "network/logout_handler.h"
#include "platform/preferences.h"
#include "platform/rest_client.h"
#include "platform/settings.h"
#include "sign_in_test.h"
#include "signin/login_manager.h"
#include "state/game_data.h"
#include "support/lobby_roads.h"
#include "support/rummy_player.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// Adds a probe for the token that requests carry, which the expiry and logout tests use.
class Road : public SignInTest {
protected:
    /// The token that a call of the back end carries now.
    QString Bearer() {
        // The reply is of no interest; the interception records the request, and the frame lets it
        // arrive before the last entry of calls is read.
        Intercept("echo", R"({"status": 1})");
        RestClient::Post(&Stage::Instance(), "echo", {}, {});
        Frame();
        return calls.back().bearer;
    }
};

TEST_F(Road, AGuestReachesTheLobbyAndTheNextStartGoesThereByItself) {
    Start();
    EXPECT_EQ(TextOf("version"), "v" + QCoreApplication::applicationVersion());
    AcceptDisclaimers();
    // A name of blanks counts as no name.
    Type("guestName", "  ");
    Tap("guest");
    ExpectFailure("Enter valid guest name");

    SignInAsGuest();
    const Server::Account account = OwnAccount();
    EXPECT_EQ(ProfileData::TotalWalletAmount, account.wallets.Total());
    EXPECT_EQ(GameDefaults::Admin_fee, server->settings.houseSharePercent);
    EXPECT_THAT(device->analyticsEvents, testing::IsSupersetOf({"screen_view Login", "login"}));

    // Neither the server's restart nor the game's may lose the guest: the stored session leads to
    // the same account without a tap.
    RestartServer();
    Start();
    WaitForScene("Dashboard");
    EXPECT_EQ(OwnAccount().id, account.id);
}

TEST_F(Road, TheEnterKeyDoesNotReachAnInputUnderTheOverlay) {
    Start();
    // A path overridden with no response is left unanswered, so the first request stays in flight
    // while it is counted.
    server->http.overrides["/identitytoolkit.googleapis.com/v1/accounts:signUp"] = std::nullopt;
    AcceptDisclaimers();
    Type("guestName", "Asha");
    const int before = Http::InFlight();
    // Both presses come before any frame is drawn, so the second finds the sign-in just begun. A
    // second request would make the count before + 2.
    for (int press = 0; press < 2; ++press) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&Stage::Instance().window(), &enter);
    }
    EXPECT_EQ(Http::InFlight(), before + 1);
}

TEST_F(Road, NoTokenReachesTheLogOrTheDisk) {
    Start();
    device->pushToken.Raise("push-secret");
    SignInAsGuest();
    Wait(3);

    // The server's tokens and verification ids are all 64 hexadecimal digits.
    const QRegularExpression secret("[0-9a-f]{64}");
    // Proves first that the pattern matches a real token; otherwise the empty search of the log
    // would prove nothing.
    ASSERT_TRUE(GameDefaults::FireBase_Token.contains(secret));
    EXPECT_THAT(log.filter(secret) + log.filter("push-secret"), testing::IsEmpty());
    // The log does speak of tokens, so it was written and merely leaves their values out.
    EXPECT_THAT(log.filter("token"), testing::Not(testing::IsEmpty()));

    const QString session = Preferences::GetString("identity_session");
    ASSERT_FALSE(session.isEmpty());
    // Takes off one layer of Base64 at a time, since a token may be wrapped more than once. Each
    // decoding leaves at most three quarters of the length, say 400, 300, 225, so the loop ends. A
    // text of 64 bytes or fewer has no room for a token and anything around it.
    for (QByteArray text = session.toLatin1(); text.size() > 64; text = QByteArray::fromBase64(text)) {
        EXPECT_FALSE(QString(text).contains(secret));
    }
}

TEST_F(Road, TheBackEndIsToldAboutTheDeviceOnceAndThePushIdSticks) {
    // A refusal after the device's facts are sent lets the same guest sign in again and again
    // within one test.
    Intercept("firebase_login", R"({"status": 0, "message": "Not today"})");
    Start();
    const auto signIn = [&] {
        TapGuest();
        // The event is raised a second time during the sign-in, which must not send a second
        // login; the count of calls below checks this.
        AuthManager::OnAuthStateChangedEvent.Raise();
        ExpectFailure("Not today");
        return calls.back().form.Text("fcm_token");
    };

    EXPECT_EQ(signIn(), "");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bearer, GameDefaults::FireBase_Token);
    EXPECT_EQ(calls[0].body,
              "deviceName=Test%20phone&deviceModel=Model%20T&os=Test%20OS%201&processorType=arm64&"
              "systemMemorySize=4096&app_version=1&platform=Android&fcm_token=");
    // A device that is no phone sends a fixed text, while a phone without a push token sends an
    // empty field.
    device->facts.isPhone = false;
    EXPECT_EQ(signIn(), "ABC");
    device->facts.isPhone = true;
    device->pushToken.Raise("first");
    EXPECT_EQ(signIn(), "first");
    device->pushToken.Raise("second");
    // The later token is stored at once, but this run goes on sending the one it used first.
    EXPECT_EQ(signIn(), "first");
    EXPECT_EQ(Preferences::GetString("Firebase_Token"), "second");
}

TEST_F(Road, EveryFaultOfAServerEndsInAToastAndTheSameGuestCanTryAgain) {
    const QString unreadable = "The server's reply could not be read";
    // A back end that did not answer, or answered nonsense, is tried again for the signed-in guest, who is offered
    // Retry in place of the form; after a deliberate answer the form is back.
    const std::tuple<QString, std::optional<Server::Response>, QString, bool> cases[] = {
        {"/identitytoolkit.googleapis.com/v1/accounts:signUp", Reply("", 500), "Invalid OTP", false},
        {"/securetoken.googleapis.com/v1/token", Reply("{"), "Some thing went wrong!", false},
        {"/api/app_version", Reply("", 503), "The server answered with error 503", true},
        {"/api/app_version", Reply(R"({"status": 0, "message": "<b>Closed</b>"})"), "<b>Closed</b>", false},
        {"/api/app_version", Reply(R"({"status": 1})"), "Some thing went wrong!", true},
        {"/api/app_version", Reply(R"({"status": 1, "data": {"version_code_android": []}})"), unreadable, true},
        {"/api/firebase_login", Reply(R"({"status": 3, "message": "Blocked"})"), "Blocked", false},
        {"/api/firebase_login", Reply("<html>"), unreadable, true},
        {"/api/firebase_login", std::nullopt, "Request timeout", true},
    };
    Start();
    // A set, so that signing in repeatedly as the same guest adds nothing.
    QSet<QString> guests;
    bool retried = false;
    for (const auto& [path, response, toast, isRetried] : cases) {
        server->http.overrides = {{path, response}};
        // The screen left by the previous case decides the tap: Retry if that fault is tried
        // again, the guest form if not.
        retried ? Tap("retry") : TapGuest();
        // The limit of 35 seconds leaves room for the request that gets no answer and gives up
        // after 30.
        ExpectFailure(toast, 35, isRetried);
        retried = isRetried;
        if (Auth().CurrentUser()) guests << Auth().CurrentUser()->userId;
    }
    // The last fault is tried again by itself, once the request that has no answer gives up (after 30 s).
    server->http.overrides.clear();
    WaitForScene("Dashboard", 30 + LoginManager::LongestRetrySeconds + 10);
    // One entry means that no fault along the way made a second guest, and it is the one that
    // reached the lobby.
    EXPECT_THAT(guests, ElementsAre(OwnAccount().identity));
}

TEST_F(Road, WithTheServerDownTheScreenSaysSoUntilItIsBack) {
    StopServer();
    Start();
    TapGuest();
    ExpectFailure("Invalid OTP");
    EXPECT_EQ(TextOf("status"), "No internet connection!!\n");

    RestartServer();
    // The notice has to go by itself once the server answers, before anything is tapped.
    WaitFor([&] { return !Sees("status"); });
    SignInAsGuest();
}

TEST_F(Road, AServerThatIsDownComesBackOnItsOwnPortsThoughOthersWantedThem) {
    // Copied before the stop, so that the port numbers are at hand while the server is down.
    const Server::Settings settings = server->settings;
    StopServer();
    // Another test's server, or a connection of another program, may be given a port that is free.
    std::list<QTcpServer> others;
    for (const quint16 port : {settings.gamePort, settings.httpPort}) {
        // A stopped server must keep its ports reserved. If another listener could take one, the
        // restart would fail now and then for reasons outside the test.
        EXPECT_FALSE(others.emplace_back().listen(QHostAddress::LocalHost, port)) << port;
    }
    RestartServer();
    SignInAsGuest();
}

TEST_F(Road, WithoutIdentitySettingsSignInStaysOffAndTheBackKeyQuits) {
    Settings::Set("identity.apiKey", "");
    Start();
    TapGuest();
    ExpectFailure("Some thing went wrong!");
    EXPECT_THAT(log, Contains("Could not resolve all Firebase dependencies: UnavailableInvalid"));
    // With no panel open over the sign-in screen, the Back key leaves the game.
    Back();
    EXPECT_TRUE(hasQuit);
}

TEST_F(Road, ARefusedZoneLoginShowsWhyAndAnOldVersionIsAskedToUpdate) {
    int code = 202;
    // The verdict reads code by reference, so assigning 201 later changes the answer without a new
    // handler.
    server->zone.authenticate = [&](const SFSObject&) { return Server::LoginVerdict{.errorCode = code}; };
    Start();
    TapGuest();
    ExpectFailure("You are blocked! Please contact administrator.");

    code = 201;
    TapGuest();
    // This code leads to the update panel instead of a toast, and the overlay must not stay on top
    // of it.
    WaitToSee("remoteUpdate > Install the latest version..");
    EXPECT_FALSE(Sees("loading"));
}

TEST_F(Road, ALostConnectionReturnsToSignInAndThenToTheLobby) {
    SignInAsGuest();
    const auto account = OwnAccount().id;
    // A kick would say that the player has signed in somewhere else.
    server->zone.SetResumingRefused(true);
    // With resuming refused, the cut cannot be mended unseen in the lobby and the player has to
    // pass through the Login scene.
    server->zone.CutConnections();
    WaitForScene("Login");
    WaitForScene("Dashboard");
    // The zone knows its users by account number, so this shows the same player back and not a new
    // guest.
    EXPECT_EQ(server->zone.OnlineUsers().at(0)->Name(), QString::number(account));
}

TEST_F(Road, OnceTheServerIsBackThePlayerGoesOnWithoutATap) {
    SignInAsGuest();
    // The probe's own retries cover the first outage, but not the second.
    for (const double outage : {50.0, 150.0}) {
        SCOPED_TRACE(outage);
        StopServer();
        WaitForScene("Login", 40);
        WaitToSee("status");
        EXPECT_EQ(TextOf("status"), "No internet connection!!\n");
        Wait(outage, 0.5);
        // However long the outage lasts, the player stays on this scene and is not moved on
        // without a server.
        EXPECT_EQ(Scenes::ActiveName(), "Login");

        RestartServer();
        WaitForScene("Dashboard", 15);
        EXPECT_FALSE(Sees("status"));
    }
}

TEST_F(Road, OnceOnlyTheGameServerIsBackAStoredPlayerGoesOnWithoutATap) {
    // Describes one way of losing the game server while the back end still answers, which the loop
    // below plays from the lobby or from a new start.
    struct Outage {
        const char* name;
        // The server is already gone when the game starts, so the stored player never reaches the
        // lobby first.
        bool atNextStart;
        /// Otherwise the zone drops every new line at once.
        bool isSilent;
    };
    SignInAsGuest();
    // The back end answers throughout.
    for (const Outage outage : {Outage{"lost in the lobby", false, false}, Outage{"at the next start", true, false},
                                Outage{"lost to a silent zone", false, true}}) {
        SCOPED_TRACE(outage.name);
        // A very long lag keeps connections open without an answer, which only a timeout can
        // notice, whereas an unreachable zone fails at once. The same call with false undoes
        // either.
        const auto setDown = [&](bool down) {
            outage.isSilent ? server->zone.SetLag(down ? 1000 : 0) : server->zone.SetReachable(!down);
        };
        setDown(true);
        if (outage.atNextStart) {
            Start();
        } else {
            server->zone.CutConnections();
        }
        WaitForScene("Login", 60);
        WaitToSee("toast > Error when connecting with server..", 20);
        // Marks the end of the log so far, so that only checks made during the wait are counted.
        const qsizetype logged = log.size();
        const double away = 4 * LoginManager::LongestRetrySeconds;
        Wait(away, 0.5);
        // The checks come ever more seldom, up to the longest wait.
        const auto checks = std::ranges::count_if(log.mid(logged), [](const QString& line) {
            return line.startsWith("Could not connect to the game server");
        });
        // Four longest waits leave room for 4 checks, and 5 more are allowed for the shorter waits
        // before them, so 9 in all. A retry every few seconds would go over this.
        EXPECT_LE(checks, 5 + away / LoginManager::LongestRetrySeconds);
        EXPECT_EQ(Scenes::ActiveName(), "Login");
        EXPECT_TRUE(Sees("reconnecting > Reconnecting.."));
        EXPECT_TRUE(CanTap("retry"));
        // A guest sign-in here would put a new account in place of the stored one.
        EXPECT_FALSE(CanTap("guest"));

        setDown(false);
        // The longest wait, a handshake that has no answer, and the sign-in.
        WaitForScene("Dashboard", LoginManager::LongestRetrySeconds + 15);
        EXPECT_FALSE(Sees("reconnecting"));
    }
}

TEST_F(Road, AStoredPlayerWhoseVersionCheckFailsIsTakenOnOnceTheBackEndAnswers) {
    SignInAsGuest();
    // One answer that fails, one cut short, and then the back end's own.
    const std::pair<Server::Response, QString> faults[] = {
        {Reply("", 503), "The server answered with error 503"},
        {Reply(R"({"status": 1, "data": {"undermainten)"), "The server's reply could not be read"},
    };
    // Set before the start, so that the very first version check meets the fault.
    server->http.overrides = {{"/api/app_version", faults[0].first}};
    Start();
    for (int fault = 0; fault < std::ssize(faults); ++fault) {
        WaitToSee("toast > " + faults[fault].second, 20, 0.25);
        // The player is told that the app is still at work, not left at an empty form.
        EXPECT_TRUE(Sees("reconnecting > Reconnecting..")) << fault;
        EXPECT_FALSE(Sees("loading"));
        // Nor offered a new guest account in place of their own.
        EXPECT_FALSE(CanTap("guest")) << fault;
        EXPECT_FALSE(Sees("guestName")) << fault;
        EXPECT_TRUE(Sees("resuming > Asha")) << fault;
        if (fault + 1 < std::ssize(faults)) {
            // The next reply is exchanged while the game waits between two tries, so each try
            // meets exactly one of the faults.
            server->http.overrides = {{"/api/app_version", faults[fault + 1].first}};
        } else {
            server->http.overrides.clear();
        }
    }
    // No tap is made: the player is taken on by the next automatic try.
    WaitForScene("Dashboard", 30);
    EXPECT_FALSE(Sees("reconnecting"));
}

TEST_F(Road, RetryTakesAWaitingStoredPlayerOnAtOnce) {
    SignInAsGuest();
    // At the next start the back end's version check fails; then, in the lobby, the game server is lost.
    for (const bool gameServerLost : {false, true}) {
        SCOPED_TRACE(gameServerLost ? "game server lost" : "version check failed");
        if (gameServerLost) {
            server->zone.SetReachable(false);
            // Uses the lobby that the first round ended in, so the order of the two rounds
            // matters.
            server->zone.CutConnections();
            WaitForScene("Login", 60);
        } else {
            server->http.overrides = {{"/api/app_version", Reply("", 503)}};
            Start();
        }
        // Long enough for the wait before the next try to grow well past the few seconds allowed below.
        Wait(3 * LoginManager::LongestRetrySeconds, 0.5);
        ASSERT_TRUE(Sees("reconnecting > Reconnecting.."));
        EXPECT_FALSE(CanTap("guest"));
        EXPECT_TRUE(Sees("resuming > Asha"));

        // Both faults are cleared, whichever of them this round had set.
        server->http.overrides.clear();
        server->zone.SetReachable(true);
        Tap("retry");
        // The limit is as short as the first wait, while the automatic wait has grown far beyond
        // it, so the tap must have started this try.
        WaitForScene("Dashboard", LoginManager::FirstRetrySeconds);
        EXPECT_FALSE(Sees("reconnecting"));
    }
}

TEST_F(Road, AfterAReconnectTheNextOutageIsCheckedAgainSoon) {
    SignInAsGuest();
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    WaitForScene("Login", 60);
    WaitToSee("toast > Error when connecting with server..", 20);
    // Long enough for the waits between the checks to grow to the longest.
    Wait(4 * LoginManager::LongestRetrySeconds, 0.5);

    // The game server answers the check, and is gone again by the login that follows it.
    bool isCut = false;
    server->http.Post("/api/firebase_login", [&](const Server::Request&) {
        // The exchange returns the old value, so only the first login takes the zone away. Later
        // logins find isCut true and leave the zone as it is.
        if (!std::exchange(isCut, true)) server->zone.SetReachable(false);
        return Reply(R"({"status": 1})");
    });
    server->zone.SetReachable(true);
    // The cut happens inside a request, so the test waits for the flag before it looks for the
    // toast of the new outage.
    WaitFor([&] { return isCut; }, LoginManager::LongestRetrySeconds + 5);
    WaitToSee("toast > Error when connecting with server..", 20);
    // From here on the login handler no longer interferes, and the next check can lead to the
    // lobby.
    server->zone.SetReachable(true);
    // The new outage is checked after the shortest wait, not after the longest one of the last.
    WaitForScene("Dashboard", LoginManager::FirstRetrySeconds + 10);
}

TEST_F(Road, APlayerInTheMiddleOfARummyHandIsTakenBackToItAtTheNextStart) {
    SignInAsGuest();
    RummyPlayer me(*this);
    me.Deal();
    LobbyRoads::PlayRummyOnline(*this, 2);
    // The game is left on the player's own turn, so that drawing a card is a legal move after the
    // return.
    me.WaitForTurn();
    const QString hand = me.Hand();

    Start();
    WaitForScene("Rummy");
    // The table may appear before its cards, so the hand is awaited and not compared at once.
    WaitFor([&] { return me.Hand() == hand; });
    EXPECT_TRUE(GameData::Reconnect);
    me.Draw();
    // Groups are parted by bars and cards by blanks. Turning bars into blanks lets one split count
    // the cards: thirteen and the drawn one make 14.
    EXPECT_EQ(me.Hand().replace('|', ' ').split(' ').size(), 14);
}

TEST_F(Road, TheBackEndStillKnowsThePlayerAfterTheFirstTokenHasExpired) {
    // Set before the sign-in, so that the first token is already issued with the short life.
    server->settings.tokenSeconds = 60;
    SignInAsGuest();
    const QString first = Bearer();
    Wait(100, 0.5);
    // After 100 seconds the 60-second token is worthless to the server. The next line shows that
    // requests now carry a fresh one for the same account.
    EXPECT_FALSE(server->identities.AccountOf(first));
    EXPECT_EQ(server->identities.AccountOf(Bearer()).value().id, OwnAccount().id);
}

TEST_F(Road, LogoutLeavesNothingOfThePlayerEvenAfterALink) {
    Start();
    device->pushToken.Raise("push");
    SignInAsGuest();
    const auto first = OwnAccount().id;
    // A setting made by the player, which the logout has to remove along with the session.
    Preferences::SetInt("Language", 0);
    // Linking first makes the player more than a guest, a state that the logout must clear as
    // well.
    Auth().LinkFacebook();
    ContinueAsOffered();
    WaitFor([] { return Auth().HasFacebookProvider(); });
    EXPECT_FALSE(Sees("loading"));

    LogoutHandler().Action_LogOut();
    Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "Login");
    EXPECT_FALSE(Auth().CurrentUser());
    EXPECT_TRUE(server->zone.OnlineUsers().empty());
    EXPECT_EQ(Bearer(), "");
    EXPECT_EQ(GameDefaults::FireBase_Token, "");
    EXPECT_EQ(ProfileData::USERID, "");
    EXPECT_FALSE(Preferences::HasKey("Language") || Preferences::HasKey("identity_session"));
    // The push token belongs to the device and not to the player, so it is kept.
    EXPECT_EQ(Preferences::GetString("Firebase_Token"), "push");

    SignInAsGuest("Ravi");
    // Nothing of the old session is left to pick up, so the new guest gets another account.
    EXPECT_NE(OwnAccount().id, first);
}

using Gates = SignInTest;

TEST_F(Gates, TheBackEndsUpdateGateComesBeforeItsMaintenanceGate) {
    // Both gates are closed at once, so the one that shows is the one checked first.
    server->settings.maintenanceNote = "Back at six";
    server->settings.newestVersionCode = 2;
    Start();
    TapGuest();
    WaitToSee("toast > Update available");
    EXPECT_FALSE(Sees("maintenance") || CanTap("guest"));
    Tap("update > Update now");
    EXPECT_THAT(device->openedUrls, ElementsAre("https://zerinth.example/download"));

    // The game reports version 1, so a newest version of 1 opens the update gate and brings the
    // maintenance gate into view.
    server->settings.newestVersionCode = 1;
    // The guest from the first half is stored, which is why no tap follows this start.
    Start();
    WaitToSee("toast > Under maintenance");
    EXPECT_TRUE(Sees("maintenance > Back at six"));
    Tap("maintenance > OK");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Gates, TheSecondUpdatePanelOffersBothDownloads) {
    server->http.overrides["/api/app_version"] = Reply(
        R"({"status": 1, "data": {"version_code_android": 2, "apk_link": "https://a.example/", "apk_fsl_link": "https://b.example/"}})");
    Start();
    TapGuest();
    WaitToSee("update");
    // The test itself brings up the second panel, because only its buttons are being checked.
    Component<LoginManager>()->VersionFSLUI->setVisible(true);
    Tap("fullUpdate > Update now");
    Tap("fullUpdate > Other download");
    EXPECT_THAT(device->openedUrls, ElementsAre("https://a.example/", "https://b.example/"));
}

// The path of the remote settings request, shared by the tests that hold it back or replace its
// reply.
const QString RemoteFetch = "/firebaseremoteconfig.googleapis.com/v1/projects/demo-zerinth/namespaces/firebase:fetch";

TEST_F(Gates, ASignInThatAnswersFirstWaitsForTheRemoteGates) {
    // A new player first, then the same one at the next start.
    const std::tuple<QMap<QString, QString>, QString> cases[] = {
        {{{"in_maintenance", "1"}, {"maintenance_desc", "Back soon"}}, "loading > Back soon"},
        {{{"latest_release", "99.0"}, {"update_message", "New tables"}}, "remoteUpdate > New tables"},
    };
    for (const auto& [remote, gate] : cases) {
        server->settings.remoteConfig = remote;
        // The reply is held back so that the sign-in is sure to finish first.
        server->http.held = {RemoteFetch};
        Start();
        Wait(0.5);
        // In the first round nobody is signed in yet; in the second the stored player goes on
        // alone.
        if (!Auth().CurrentUser()) TapGuest();
        Wait(2);
        EXPECT_TRUE(Sees("loading > Connecting with server..")) << gate.toStdString();
        // The player must not be in the zone yet, since a gate could still close.
        EXPECT_TRUE(server->zone.OnlineUsers().empty());

        server->http.Release(RemoteFetch);
        WaitToSee(gate);
        // Once a gate has closed, the time limit for a missing reply must not let the player past
        // it.
        Wait(AppUpdateHandler::DecideSeconds);
        EXPECT_EQ(Scenes::ActiveName(), "Login");
        EXPECT_TRUE(server->zone.OnlineUsers().empty());
    }

    // A reply that does not come in a few seconds holds nobody up for longer.
    server->settings.remoteConfig.clear();
    server->http.held = {RemoteFetch};
    Start();
    // Brackets the limit: one second before it the player still waits, and within the two seconds
    // after that the lobby opens.
    Wait(AppUpdateHandler::DecideSeconds - 1);
    EXPECT_EQ(Scenes::ActiveName(), "Login");
    WaitForScene("Dashboard", 2);
}

TEST_F(Gates, ARemoteFetchThatFailsOrOutlastsTheSceneHoldsNobodyUp) {
    const QString fetch = RemoteFetch;
    // A fetch that fails counts as decided, with no gate closed.
    server->http.overrides[fetch] = Reply("", 500);
    SignInAsGuest();
    EXPECT_THAT(log, Contains("Fetch encountered an error."));

    // This fetch never ends, so it is cancelled when its scene goes.
    server->http.overrides[fetch] = std::nullopt;
    Start();
    WaitForScene("Dashboard");
    EXPECT_THAT(log, Contains("Fetch canceled."));
}

TEST_F(Gates, TheRemoteGatesHoldAPlayerWhoIsSignedInAlready) {
    SignInAsGuest();
    server->settings.remoteConfig = {
        {"latest_release", "99.0"}, {"update_message", "New tables"}, {"download_url_android", "https://get.example/"}};
    // The stored player needs no tap, so the gate has to stop a sign-in that begins by itself.
    Start();
    Wait(3);
    EXPECT_TRUE(Sees("remoteUpdate > New tables"));
    Tap("Update now");
    EXPECT_THAT(device->openedUrls, ElementsAre("https://get.example/"));

    // The whole map is replaced, which also removes the newer release; otherwise the update gate
    // could show again.
    server->settings.remoteConfig = {{"in_maintenance", "1"}, {"maintenance_desc", "Back soon"}};
    Start();
    Wait(3);
    EXPECT_TRUE(Sees("loading > Back soon"));
    EXPECT_TRUE(server->zone.OnlineUsers().empty());
    Back();
    EXPECT_TRUE(hasQuit);
}

TEST_F(Gates, RemoteValuesThatCannotBeReadOpenNoGate) {
    // "99" has one part where a version needs at least two, and "soon" is neither on nor off. Both
    // are logged and ignored, so a slip in the remote settings locks nobody out.
    server->settings.remoteConfig = {{"latest_release", "99"}, {"in_maintenance", "soon"}};
    SignInAsGuest();
    EXPECT_THAT(log, Contains("The versions cannot be compared"));
    EXPECT_THAT(log, Contains("The maintenance switch cannot be read: soon"));
}

TEST(Versions, CompareByNumberAndAMissingPartRanksLowest) {
    // The last value is empty where the versions cannot be compared, which differs from false, the
    // answer for equal or older ones.
    const std::tuple<const char*, const char*, std::optional<bool>> cases[] = {
        {"1.0.10", "1.0.5", true}, {"1.2.0", "1.2", true},   {"2.0", "1.9.9.9", true}, {"1.2", "1.2", false},
        {"0.0.0", "1.0.0", false}, {"1.2", "1.2.0", false},  {"2", "1.0", {}},         {"2.x", "1.0", {}},
        {"2.-1", "1.0", {}},       {"2.0.0.0.0", "1.0", {}}, {"", "1.0", {}},
    };
    // Parts are compared as numbers, so 1.0.10 is newer than 1.0.5 although it sorts lower as
    // text. A missing part ranks below zero, so 1.2.0 is newer than 1.2. A single part, a letter,
    // a negative part or a fifth part gives no answer.
    for (const auto& [latest, own, newer] : cases) EXPECT_EQ(AppUpdateHandler::IsNewer(latest, own), newer) << latest;
}

}  // namespace
