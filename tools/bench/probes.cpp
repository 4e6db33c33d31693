// The measurements that need a player. Each runs in a process of its own, so that it starts cold, and prints lines of
// "measured NAME VALUE" for zerinth-bench. The local server shares the process: memory includes it, times do not.

#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>

#include <QElapsedTimer>

#include "engine/media_library.h"
#include "gauges.h"
#include "measures.h"
#include "support/lobby_roads.h"
#include "support/ludo_player.h"
#include "support/offscreen.h"
#include "support/rummy_player.h"

namespace {

void Report(const QString& name, double value) { printf("measured %s %f\n", qPrintable(name), value); }
double OwnMemory(const QString& field) { return Memory(QCoreApplication::applicationPid(), field); }
QQuickWindow& Window() { return Stage::Instance().window(); }

/// Draws what has changed, past the driver's filter.
void Paint() {
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(Window()).event(&request);
}

void PaintEverything() {
    static_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(&Window())->renderer)->markDirty();
    Window().update();
    Paint();
}

/// A signed-in player in the lobby, whose every frame is timed and painted.
class Probe : public Driver {
protected:
    /// The driver keeps the game silent, but the sound system that the game would load counts towards its memory.
    static void SetUpTestSuite() {
        Report("sound_system_ms", CpuTimeOf([] {
                   if (Media::Library* media = Media::Get()) media->HasAudioOutput();
               }));
    }

    void SetUp() override { SignInAsGuest(); }

    void StepGame(double seconds) override {
        const QString from = Scenes::ActiveName();
        QElapsedTimer frame;
        frame.start();
        logicTimes.push_back(CpuTimeOf([&] { Driver::StepGame(seconds); }));
        const QString to = Scenes::ActiveName();
        // The window may have turned.
        if (to != from) QCoreApplication::processEvents();
        Paint();
        if (to != from && !from.isEmpty()) sceneChanges[from + '>' + to] = frame.nsecsElapsed() / 1e6;
    }

    void SitAtFullLudoTable() {
        LobbyRoads::PlayLudoOnline(*this, 10, 4);
        WaitFor([] { return LudoPlayer::Players().size() == 4; }, 60, CoarseStep);
    }

    void SitAtFullRummyTable() {
        rummy.Deal({RummyPlayer::Hopeless, "", "", "", "", ""}, "TC");
        LobbyRoads::PlayRummyOnline(*this);
        WaitToSee("countDown", 60, CoarseStep);
    }

    void LeaveTable() {
        Tap("leave");
        Tap("Yes");
        WaitForScene("Dashboard");
    }

    void ReportSceneChanges() const {
        for (const auto& [name, time] : sceneChanges) Report("scene_ms:" + name, time);
    }

    /// Plays on for a while, through the stakes, the deal and the first rounds.
    void MeasureTable(const std::function<void()>& playIfAsked) {
        logicTimes.clear();
        for (const double until = FrameClock::Time() + 60; FrameClock::Time() < until; Frame(RealStep)) playIfAsked();

        std::vector<double> repaints(9);
        std::ranges::generate(repaints, [] { return CpuTimeOf(PaintEverything); });
        const QString table = Scenes::ActiveName();
        Report("logic_ms:" + table, Percentile(logicTimes, 0.99));
        Report("repaint_ms:" + table, Median(repaints));
        Report("peak_mib:" + table, OwnMemory("VmHWM"));
        ReportSteadyAllocations();
    }

    /// The scene's systems run once with nothing to do, and once to bring a lag report to its listeners.
    void ReportSteadyAllocations() {
        struct Listener : IAnyPingPongCommandListener {
            void OnAnyPingPongCommand(NetworkEntity*, int) override { ++heard; }
            int heard = 0;
        } listener;
        NetworkContext& network = Contexts::sharedInstance().network;
        NetworkEntity* subscription = network.CreateEntity();
        subscription->AddAnyPingPongCommandListener(&listener);
        const auto frames = [&] {
            Lifecycle::Update();
            network.CreateEntity()->AddPingPongCommand(40);
            Lifecycle::Update();
        };

        for (int warmUp = 0; warmUp < 5; ++warmUp) frames();
        listener.heard = 0;
        Report("allocations:" + Scenes::ActiveName(), AllocationsIn(frames));
        EXPECT_EQ(listener.heard, 1);
        subscription->Destroy();
    }

    static constexpr double RealStep = 1.0 / 60;
    static constexpr double CoarseStep = 1;

    LudoPlayer ludo{*this};
    RummyPlayer rummy{*this};
    std::vector<double> logicTimes;
    /// From the start of the old scene's last frame until the new scene is drawn, in milliseconds.
    std::map<QString, double> sceneChanges;
};

TEST_F(Probe, LudoScenes) {
    SitAtFullLudoTable();
    LeaveTable();
    ReportSceneChanges();
}

TEST_F(Probe, RummyScenes) {
    SitAtFullRummyTable();
    LeaveTable();
    ReportSceneChanges();
}

TEST_F(Probe, OtherScenes) {
    LobbyRoads::StartRummyTutorial(*this);
    Load("Login");
    ReportSceneChanges();
}

TEST_F(Probe, Lobby) {
    // The welcome's toasts and coins come to rest first.
    Wait(8);
    int repaints = 0;
    const QObject counter;
    QObject::connect(&Window(), &QQuickWindow::frameSwapped, &counter, [&] { ++repaints; });
    Wait(5, RealStep);
    Report("idle_repaints", repaints);
    ReportSteadyAllocations();
}

TEST_F(Probe, LudoTable) {
    SitAtFullLudoTable();
    MeasureTable([this] { ludo.TapWhatIsOffered(); });
}

TEST_F(Probe, RummyTable) {
    SitAtFullRummyTable();
    MeasureTable([this] {
        if (!Sees("hint") || !TextOf("hint").startsWith("Your turn")) return;
        rummy.WaitForTurn();
        rummy.Draw();
        rummy.Select(rummy.Hand().right(2).split(' ').last());
        Tap("discard");
        Wait(1);
    });
}

TEST_F(Probe, Trips) {
    server->store.ledger.Post(OwnAccount().id, Server::EntryType::Admin, {.main = 100'000});
    const auto memoryAfter = [this](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            trip % 2 ? SitAtFullRummyTable() : SitAtFullLudoTable();
            WaitToSee(trip % 2 ? "hand > card" : "prompt", 60, CoarseStep);
            LeaveTable();
            // What the probe itself keeps is not the game's growth.
            log.clear();
            sounds.clear();
            logicTimes.clear();
        }
        return OwnMemory("VmRSS");
    };
    const double warm = memoryAfter(10);
    Report("growth_percent", (memoryAfter(100) / warm - 1) * 100);
}

/// Opens the transactions on a history of this many rows, and reports the time until the page's first frame with its
/// rows, and the memory that opening it took.
void MeasureHistory(Probe& probe, int rows) {
    QByteArray records;
    for (int row = 0; row < rows; ++row) {
        records += (row ? "," : "") + QByteArray(R"({"status": "S", "txn_amount": ")") + QByteArray::number(row % 900) +
                   R"(", "txn_win_amount": "0", "txn_main_amount": "0", "txn_type": "G", "payment_mode": "",)"
                   R"( "created_at": "1772888700000", "extra_Cash": "0"})";
    }
    probe.server->http.overrides["/api/transactions_history"] =
        Server::Response{200, R"({"status": 1, "message": "", "data": [)" + records + "]}"};
    probe.Tap("account");
    probe.Wait(1);
    const double before = OwnMemory("VmRSS");
    QElapsedTimer sinceTap;
    sinceTap.start();
    probe.Tap("Transactions");
    probe.WaitFor([&] { return !probe.Sees("loading") && probe.Sees("rows > View"); }, 600);
    const QString name = QString::number(rows);
    Report("history_first_frame_ms:" + name, sinceTap.nsecsElapsed() / 1e6);
    Report("history_mib:" + name, OwnMemory("VmRSS") - before);
    Report("history_peak_mib:" + name, OwnMemory("VmHWM"));
}

TEST_F(Probe, ShortHistory) { MeasureHistory(*this, 10); }

TEST_F(Probe, LongHistory) { MeasureHistory(*this, 10'000); }

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Driver::windowSize = WindowAsked();
    return RunOffscreen(argc, argv);
}
