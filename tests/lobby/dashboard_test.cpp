/*
 * Drives the game against a local server and checks what the lobby's main screen shows, requests
 * and leaves behind. Each test begins with a guest sign-in, then sends messages to that player
 * from the server side or taps items by name, lets frames pass, and compares the screen with the
 * log, the device and the server's own state. A message takes effect only some frames after it is
 * sent, so a check made straight after a send would still see the old screen.
 */
#include "foundation/identity/auth_manager.h"
#include "foundation/kit/network_raw_image.h"
#include "foundation/profile/profile_data.h"
#include "lobby/home/profile_binders.h"
#include "network/account_presence.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/lobby_roads.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Dashboard : public Driver {
protected:
    void SetUp() override {
        SignInAsGuest();
        Wait(0.5);
    }

    // The wait belongs to the helper because one frame is not enough: a response sent now still
    // leaves the old amounts on screen after the first frame and shows after the second.
    void Respond(const QString& name, const SFSObject& parameters) {
        OwnUser().Send(name, parameters);
        Wait(0.1);
    }

    // The order is total, main, win, extra, so index 1 is the main wallet.
    QStringList Wallets() const {
        QStringList amounts;
        for (auto name : {"totalWallet", "mainWallet", "winWallet", "extraWallet"}) amounts << Texts(name).first();
        return amounts;
    }

    // Counts log lines that contain the command, over the whole test so far and not since the last
    // call. Compare with an earlier count, or expect the sum of all visits.
    int Requests(const QString& command) const { return log.filter("Extension Request: control." + command).size(); }
    static int NetworkEntities() { return Contexts::sharedInstance().network.GetEntities().size(); }
};

TEST_F(Dashboard, ShowsThePlayerAsTheServerHasThem) {
    EXPECT_EQ(TextOf("playerName"), OwnAccount().name);
    EXPECT_THAT(Wallets(), ElementsAre("₹1,000", "₹1,000", "₹0", "₹0"));
    EXPECT_EQ(TextOf("onlineCount"), "1");
    EXPECT_FALSE(Find<NetworkRawImage>(Item("profile"))->texture().isNull());
    EXPECT_THAT(sounds, Contains("dashboard_music"));
    EXPECT_THAT(device->analyticsEvents, Contains("screen_view Dashboard"));

    // The markup must come out as typed, since a player chooses the name and it must not style the
    // lobby. The address must reach the screen's data without being written to the log.
    Respond("sync_profile", {{"displayName", "<b>Bold</b>"}, {"notificationCount", 12}, {"email", "a@b.example"}});
    EXPECT_EQ(TextOf("playerName"), "<b>Bold</b>");
    EXPECT_EQ(TextOf("offersBadge"), "12");
    EXPECT_THAT(log.filter("a@b.example"), ElementsAre());
    Respond("sync_profile", {{"notificationCount", 0}});
    EXPECT_FALSE(Sees("offersBadge"));
}

TEST_F(Dashboard, ResponsesAreHeardAFrameLaterInOrderAndLeaveNothingBehind) {
    const int entities = NetworkEntities();
    OwnUser().Send("sync_profile", {{"mainWallet", 5}, {"winWallet", 7}});
    OwnUser().Send("sync_profile", {{"mainWallet", 6}});
    // Command names are matched by case, so this 9 never reaches a wallet.
    OwnUser().Send("Sync_Profile", {{"mainWallet", 9}});
    Frame();
    EXPECT_EQ(TextOf("totalWallet"), "₹1,000");
    Frame();
    // The second message has no winWallet, so the 7 of the first one stays: 6 + 7 + 0 makes 13.
    // Had the two been heard in the other order, the main wallet would read 5.
    EXPECT_THAT(Wallets(), ElementsAre("₹13", "₹6", "₹7", "₹0"));
    EXPECT_EQ(NetworkEntities(), entities);
}

TEST_F(Dashboard, CollectableMoneyWaitsAndThenCountsUp) {
    // Only the amounts wait for the collecting animation; the name in the same message applies at
    // once.
    Respond("sync_profile", {{"mainWallet", 1105}, {"extraWallet", 5}, {"displayName", "Mira"}, {"collectable", true}});
    EXPECT_THAT(Wallets(), ElementsAre("₹1,000", "₹1,000", "₹0", "₹0"));
    EXPECT_EQ(TextOf("playerName"), "Mira");

    QMetaObject::invokeMethod(Item("wallet"), "showCollected");
    QStringList shown;
    WaitFor([&] { return (shown << Wallets()[1]).last() == "₹1,105"; });
    shown.removeDuplicates();
    // The main wallet climbs from 1,000 to 1,105 in steps of 5, which is 21 steps and so 22
    // different texts. Index 20 is therefore 1,100, the last one before the end. The amounts in
    // between carry no rupee sign.
    EXPECT_EQ(shown.size(), 22);
    EXPECT_EQ(shown.mid(0, 3) + shown.mid(20, 1), QStringList({"₹1,000", "1,005", "1,010", "1,100"}));
    EXPECT_THAT(Wallets(), ElementsAre("₹1,110", "₹1,105", "₹0", "₹5"));
}

TEST_F(Dashboard, LongNamesAreElidedAndTheLargestAmountsFit) {
    // Three such wallets add up to 2,999,999,997, more than a signed 32-bit integer can hold, so
    // the total is the widest text of the four.
    Respond("sync_profile", {{"displayName", QString(80, 'W')},
                             {"mainWallet", 999999999},
                             {"winWallet", 999999999},
                             {"extraWallet", 999999999}});
    EXPECT_TRUE(Item("playerName")->property("truncated").toBool());
    for (auto name : {"totalWallet", "mainWallet", "winWallet", "extraWallet"}) {
        EXPECT_FALSE(Item(name)->property("truncated").toBool()) << name;
    }
}

TEST_F(Dashboard, AsksForTheProfileOnRegainingFocusAndOnOpeningTheDetails) {
    // Signing in has already asked for the profile, so the test counts from here.
    const int before = Requests("sync_profile_reload");
    Stage::Instance().SetFocus(false);
    Wait(0.2);
    EXPECT_EQ(Requests("sync_profile_reload"), before);
    Stage::Instance().SetFocus(true);
    Wait(0.2);
    EXPECT_EQ(Requests("sync_profile_reload"), before + 1);

    Tap("wallet");
    Wait(0.2);
    EXPECT_EQ(Requests("sync_profile_reload"), before + 2);
    Respond("sync_profile", {{"total_match", 5},
                             {"rummy_total_match", 3},
                             {"total_win", 2},
                             {"email", "a@b.example"},
                             {"mobile", "9876543210"}});
    EXPECT_THAT(Texts("profileDetails"), testing::IsSupersetOf({"a@b.example", "9876543210"}));
    // Played adds both games, 5 + 3 = 8, while won is the 2 that was sent.
    EXPECT_EQ(Texts("played").last() + "/" + Texts("won").last(), "8/2");
}

TEST_F(Dashboard, AVisitAfterAnOfflineGameIsLikeTheFirst) {
    LobbyRoads::PlayLudoWithRobots(*this);
    Load("Dashboard");
    Wait(0.5);
    // One request for each of the two visits; a third would mean that something of the first visit
    // still listens.
    EXPECT_EQ(Requests("sync_profile_reload"), 2);
    EXPECT_EQ(Requests("join_lobby"), 2);
    EXPECT_EQ(TextOf("onlineCount"), "1");
    const auto listeners = Contexts::sharedInstance().network.GetEntities(NetworkMatcher::AnySFSObjectVarListener());
    // Each listener entity must belong to a listener in the present scene, so none of the first
    // visit's may remain.
    EXPECT_EQ(std::ssize(listeners), FindAll<LobbyListener>(Stage::Instance().scene()).size());
}

TEST_F(Dashboard, TheSignalBarsShowTheLineFromTheStartOfEachVisit) {
    const auto bars = [this] {
        QList<QColor> colors;
        for (const QQuickItem* bar : Items("signalBar")) colors << bar->property("color").value<QColor>();
        return colors;
    };
    const QColor green = QColor::fromRgbF(0, 1, 0);
    Wait(1);
    EXPECT_THAT(bars(), ElementsAre(green, green, green, green));
    LobbyRoads::PlayLudoWithRobots(*this);
    Load("Dashboard");
    // The frame after the one that builds a screen is as long as the stage lets one be, and it comes before the
    // server's answers are read. That is no lag of the line.
    server->Step(0.25);
    StepGame(0.25);
    Wait(1.5);
    EXPECT_THAT(bars(), ElementsAre(green, green, green, green));
}

TEST_F(Dashboard, ABrokenLineCoversTheLobbyUntilItResumesOrEndsInSignIn) {
    server->zone.CutConnections();
    WaitToSee("noInternet");
    EXPECT_FALSE(CanTap("ludoOnline"));
    // A cut connection can be resumed because the server still runs. Below, the server is stopped,
    // so the only way out is the sign-in screen.
    WaitFor([&] { return !Sees("noInternet"); }, 30);
    EXPECT_EQ(Scenes::ActiveName(), "Dashboard");

    StopServer();
    WaitToSee("noInternet");
    WaitFor([] { return Scenes::ActiveName() == "Login"; }, 120, 0.5);
}

TEST_F(Dashboard, BackClosesTheTopScreenAndThenAsksBeforeQuitting) {
    Tap("ludoOnline");
    Tap("waitingList");
    Back();
    EXPECT_TRUE(Sees("ludoPicker") && !Sees("waitingListPage"));
    Back();
    EXPECT_FALSE(Sees("ludoPicker") || Sees("exitQuestion"));
    Back();
    Tap("No");
    EXPECT_FALSE(hasQuit);
    Back();
    Tap("Yes");
    EXPECT_TRUE(hasQuit);
    Frame();
    EXPECT_FALSE(server->lobby.IsOnline(ProfileData::USERID.toInt()));
}

TEST_F(Dashboard, AnIdleLobbyHasNothingToRepaint) {
    OwnUser().Send("sync_profile", {{"mainWallet", 5}});
    // This first repaint proves that the probe notices a change; without it the quiet 11 seconds
    // could pass for the wrong reason.
    EXPECT_TRUE(RepaintsWithin(1));
    EXPECT_FALSE(RepaintsWithin(11));
}

TEST_F(Dashboard, SharesTheAppsStorePage) {
    Tap("shareApp");
    Tap("Copy");
    EXPECT_THAT(device->clipboard.toStdString(), HasSubstr(Settings::Text("links.playStore").toStdString()));
}

TEST_F(Dashboard, TheProfileOffersOnlyProvidersThatCanBeLinked) {
    Tap("profile");
    EXPECT_TRUE(Sees("Login by Facebook & invite your friends to play!") && Sees("Link Apple"));
    Tap("Link Facebook");
    ContinueAsOffered();
    WaitFor([] { return AuthManager::Instance()->HasFacebookProvider(); });

    // With Facebook linked and Apple unsupported no provider is left to offer, so the text turns
    // to logging out.
    Settings::Set("providers.appleSupported", false);
    Tap("profile");
    EXPECT_TRUE(Sees("Logout to switch other account!"));
    EXPECT_FALSE(Sees("Link Facebook") || Sees("Link Apple"));

    // A linked account can be signed in to again, so its logout asks nothing.
    Tap("Logout");
    WaitForScene("Login");
    EXPECT_FALSE(Sees("choice"));
}

TEST_F(Dashboard, LogoutForgetsThePlayerButKeepsThePreferences) {
    const Server::AccountId account = OwnAccount().id;
    Preferences::SetString("Character", "Ninja");
    // A guest is told first that nothing can sign in to the account again, and may stay.
    Tap("profile");
    Tap("Logout");
    WaitToSee("choice > " + QString(GuestLogoutWarning));
    Tap("choice > Cancel");
    // Gives a logout that had started despite the cancel time to show itself.
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Dashboard");
    EXPECT_TRUE(server->lobby.IsOnline(account));

    Tap("Logout");
    Tap("choice > Log out");
    Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "Login");
    // The lobby's own tear-down ends what its screens listened with.
    EXPECT_THAT(Contexts::sharedInstance().network.GetEntities(NetworkMatcher::AnySFSObjectVarListener()),
                testing::IsEmpty());
    EXPECT_FALSE(server->lobby.IsOnline(account));
    EXPECT_FALSE(ProfileData::Initialized);
    EXPECT_EQ(Preferences::GetString("Character"), "Ninja");
}

}  // namespace
