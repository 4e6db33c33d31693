/*
 * Shows the network and table widgets from small pieces of QML and checks what the player sees.
 * The widget tests change the shared contexts and execute their systems by hand, so nothing is
 * updated between two passes. The connectivity tests instead let time run while a scripted web
 * server answers the probes or an address without a listener leaves them unanswered.
 */
#include "network/internet_connectivity_checker.h"
#include "platform/settings.h"
#include "state/common_systems.h"
#include "support/driver.h"
#include "support/scripted_server.h"
#include "table/table_systems.h"
#include "table/table_views.h"

namespace {

using testing::ElementsAre;

class Widgets : public Driver {
protected:
    void Show(const QString& qml) { root = StartWith("import Zerinth.Network; import Zerinth.Table\n" + qml); }

    Contexts& contexts = Contexts::sharedInstance();
    Feature systems;
    QQuickItem* root = nullptr;
};

TEST_F(Widgets, TheSignalBarsFollowTheLagAndWarnWhenItIsVeryHigh) {
    Show("SignalBars { PingPong {} }");
    systems.Add<NetworkEventSystems, DestroySystem>(contexts);
    // The label's own listeners are entities too, so this is the count to return to once a lag
    // report has been used up.
    const int listeners = contexts.network.count();
    // The limits belong to the better side: 200 still lights four bars and 201 three, while 1500
    // is the last value without the warning.
    const struct {
        int lag;
        int lit;
        const char* color;
        bool warns;
    } cases[] = {{200, 4, "#00ff00", false}, {201, 3, "#57a800", false},  {400, 3, "#57a800", false},
                 {800, 2, "#ab5400", false}, {1500, 1, "#ff0000", false}, {1501, 1, "#ff0000", true}};
    for (const auto& each : cases) {
        contexts.network.CreateEntity()->AddPingPongCommand(each.lag);
        systems.Execute();
        const QList<QQuickItem*> bars = Items("signalBar");
        ASSERT_EQ(bars.size(), 4);
        for (int bar = 0; bar < 4; ++bar) {
            // Compares two truths, so an unlit bar that has the lit colour fails as well.
            EXPECT_EQ(bars[bar]->property("color").value<QColor>().name() == each.color, bar < each.lit) << each.lag;
        }
        EXPECT_EQ(Sees("Very poor network!!"), each.warns) << each.lag;
        EXPECT_EQ(contexts.network.count(), listeners);
    }
}

TEST_F(Widgets, TheBannerCountsDownOnlyDuringTheCountDown) {
    Show("CountDownBanner {}");
    contexts.rummy.SetRefs({.countDownView = Component<CountDownView>()});
    systems.Add<BaseCountDownTimerSystem<RummyContext>>(contexts);
    contexts.rummy.isRoom(true);
    // Joins all texts in sight, so an empty result means that the banner shows nothing.
    const auto textFor = [this](const QString& state, int time) {
        contexts.rummy.roomEntity()->ReplaceGameState(state);
        contexts.rummy.roomEntity()->ReplaceTime(time);
        systems.Execute();
        return Texts().join("");
    };
    EXPECT_EQ(textFor("CountDown", 5), "Game will start in 5 seconds..");
    // At zero the banner goes away, and the next second brings it back; a time in another state
    // belongs to something else and stays unseen.
    EXPECT_EQ(textFor("CountDown", 0), "");
    EXPECT_EQ(textFor("CountDown", 1), "Game will start in 1 seconds..");
    EXPECT_EQ(textFor("Running", 15), "");
}

TEST_F(Widgets, EachHandIdLabelShowsItsOwnGamesValueEvenWhenItOpensLate) {
    Show(R"(Column {
        Label { HandIdTextBinder { isLudo: true } }
        Label { HandIdTextBinder { isRummy: true; textFormat: "#{0}" } }
        Label { visible: false; HandIdTextBinder { isLudo: true; textFormat: "Late {0}" } }
    })");
    systems.Add<LudoEventSystems, RummyEventSystems>(contexts);
    contexts.ludo.isRoom(true);
    contexts.ludo.roomEntity()->AddHandId("<b>42");
    contexts.rummy.CreateEntity()->AddHandId("7");
    systems.Execute();
    // The label was hidden when the value was announced, so it has to fetch the current one as it
    // opens.
    root->childItems().last()->setVisible(true);
    Frame();
    EXPECT_THAT(Texts(), ElementsAre("Room Code: <b>42", "#7", "Late <b>42"));
}

class Probe : public Widgets {
protected:
    void SetUp() override {
        // Two checkers are made on purpose: the second finds the first in place, and its item is
        // expected to be gone.
        Show(
            "Item { Item { InternetConnectivityChecker {} } Item { objectName: 'second'; InternetConnectivityChecker "
            "{} } }");
        Settings::Set("network.probeUrl", web.Url("/probe"));
        checker = InternetConnectivityChecker::Instance;
        InternetConnectivityChecker::ConnectivityChangeEvent.Add(
            checker, [this](QObject*, ConnectivityEventArgs args) { announced.push_back(args.IsConnected); });
    }

    ScriptedServer web;
    // Nothing listens at this port, so a probe gets no answer at all, unlike an error status from
    // the web server.
    const QString unreachable = "http://127.0.0.1:1/probe";
    InternetConnectivityChecker* checker = nullptr;
    std::vector<bool> announced;
};

TEST_F(Probe, AnnouncesEachChangeOnceAndStopsWhenOnline) {
    EXPECT_FALSE(Sees("second"));
    EXPECT_TRUE(device->neverSleep);
    web.Answer("/probe", "ok");
    checker->CheckInternet();
    Wait(3);
    EXPECT_EQ(web.requests.size(), 1);
    // The checker counts as online from the start, so a first success is no change and is not
    // announced.
    EXPECT_THAT(announced, ElementsAre());

    Settings::Set("network.probeUrl", unreachable);
    checker->CheckInternet();
    // Three failed probes, yet a single announcement.
    WaitFor([this] { return checker->count == 3; });
    EXPECT_THAT(announced, ElementsAre(false));

    // No new call follows: the retries already under way pick up the changed setting.
    Settings::Set("network.probeUrl", web.Url("/probe"));
    Wait(3);
    const size_t probes = web.requests.size();
    Wait(3);
    EXPECT_EQ(web.requests.size(), probes);
    EXPECT_THAT(announced, ElementsAre(false, true));
}

TEST_F(Probe, GivesUpAfterSixtyRetriesAndThenProbesOnceForEachCall) {
    Settings::Set("network.probeUrl", unreachable);
    checker->CheckInternet();
    Wait(150, 0.5);
    // The first probe and its sixty retries. After that a call adds a single probe, which gives
    // 62.
    EXPECT_EQ(checker->count, 61);
    checker->CheckInternet();
    Wait(10, 0.5);
    EXPECT_EQ(checker->count, 62);
}

TEST_F(Probe, AnyAnswerFromTheWebMeansOnlineAndOnlyNoAnswerMeansOffline) {
    for (const int status : {200, 404, 500, 503}) {
        Settings::Set("network.probeUrl", unreachable);
        checker->CheckInternet();
        // Going offline first makes each status prove that it brings the checker back, hence four
        // pairs of announcements.
        WaitFor([this] { return !checker->isConnected; });
        web.Answer("/probe", "<html>", status);
        Settings::Set("network.probeUrl", web.Url("/probe"));
        Wait(3);
        EXPECT_TRUE(checker->isConnected) << status;
    }
    EXPECT_THAT(announced, ElementsAre(false, true, false, true, false, true, false, true));
}

}  // namespace
