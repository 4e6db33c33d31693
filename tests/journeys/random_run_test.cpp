#include <QQmlAbstractUrlInterceptor>
#include <map>
#include <set>

#include "engine/frame_clock.h"
#include "engine/random.h"
#include "engine/widgets.h"
#include "foundation/profile/profile_data.h"
#include "network/network_entity_service.h"
#include "state/game_data.h"
#include "support/ludo_player.h"
#include "support/rummy_cards.h"
#include "support/rummy_player.h"

namespace {

constexpr int Steps = 10'000;
/// At most this many more, on a sound line, for the tables that the steps left unplayed.
constexpr int ClosingSteps = 10'000;
/// Longer than every time-out and retry in a row.
constexpr double LongestCoverSeconds = 90;
const QStringList SceneNames{"Login", "Dashboard", "Rummy", "Ludo", "RummyTutorial"};
/// What each online table is there for.
const std::map<QString, std::vector<QString>> TableCommands{{"Ludo", {"roll_dice", "move_token"}},
                                                            {"Rummy", {"request_card", "discard_card"}}};

/// The real web view runs on its own clock and in its own processes, so the run gets a page without one.
class BlankPaymentPage : public QQmlAbstractUrlInterceptor {
public:
    BlankPaymentPage() {
        if (QFile file(_folder.filePath("Blank.qml")); file.open(QIODevice::WriteOnly)) {
            file.write(R"(import Zerinth.Foundation
                Page {
                    required property var controller
                    function clearCache() {}
                    visible: true
                    hidesItself: false
                    onDismissed: controller.Close()
                })");
        }
    }

    QUrl intercept(const QUrl& url, DataType) override {
        return url.fileName() == "PaymentPage.qml" ? QUrl::fromLocalFile(_folder.filePath("Blank.qml")) : url;
    }

private:
    QTemporaryDir _folder;
};

/// A restless player on a bad line. ZERINTH_SEED chooses the run, and ZERINTH_LOG=1 lists its steps.
class RandomRun : public BlankPaymentPage, public Driver {
protected:
    void SetUp() override {
        const int seed = qEnvironmentVariableIsSet("ZERINTH_SEED") ? qEnvironmentVariableIntValue("ZERINTH_SEED") : 1;
        // Said first, so that a crash leaves it behind too.
        std::cout << "To repeat this run: ZERINTH_SEED=" << seed << std::endl;
        _random.seed(seed);
        GameRandom().seed(seed);

        // Small, because drawing the art would take most of the time. Square, so that a scene change under a finger
        // leaves the finger inside.
        windowSize = {240, 240};

        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(device->pictureFile = folder.filePath("picture.png"));
        server->settings.startingWallets = {.main = 50'000, .win = 5'000};
        server->settings.dailyCoins = 25;
        StartServer();
        StartGame();
    }

    void Step() {
        struct Action {
            const char* name;
            int weight;
            void (RandomRun::*run)();
        };
        static constexpr Action actions[] = {
            {"tap a control", 500, &RandomRun::TapControl},
            {"tap anywhere", 80, &RandomRun::TapAnywhere},
            {"play", 300, &RandomRun::Play},
            {"drag", 40, &RandomRun::DragSomething},
            {"back", 40, &RandomRun::PressBack},
            {"pause", 20, &RandomRun::Pause},
            {"change scene", 2, &RandomRun::ChangeScene},
            {"break the line", 10, &RandomRun::BreakSomething},
            {"switch apps", 4, &RandomRun::SwitchApps},
        };
        const Action& action = *PickWeighted(actions, &Action::weight);
        Note(action.name);
        (this->*action.run)();
        // Every other action comes in the very next frame.
        if (OneIn(2)) Frame(0.5 * _random.generateDouble());

        if (_repair && FrameClock::RealTime() >= _repairAt) Repair();
        if (hasQuit) StartGame();
        visited.insert(Scenes::ActiveName());
        CheckLog();
        if (_repair) _freeAt = FrameClock::RealTime();
        if (FrameClock::RealTime() - _freeAt > LongestCoverSeconds) Fail("Nothing can be tapped any more");
    }

    void Repair() {
        if (_repair) std::exchange(_repair, {})();
    }

    /// A control that can be tapped now. Those tapped least so far tend to come first.
    QQuickItem* PickControl() {
        std::multimap<double, QQuickItem*> candidates;
        for (QQuickItem* control : Controls()) {
            const bool isBlocker = control->acceptedMouseButtons().testFlag(Qt::RightButton) && !IsInput(control);
            if (!isBlocker) candidates.emplace(_random.generateDouble() * (20 + _taps[NameOf(control)]), control);
        }
        for (const auto& [order, control] : candidates) {
            if (!CanTap(control)) continue;
            _freeAt = FrameClock::RealTime();
            return control;
        }
        return nullptr;
    }

    /// The online tables at which the run has not yet sent every command that they are there for.
    QStringList UnplayedTables() {
        QStringList tables;
        for (const auto& [table, commands] : TableCommands) {
            if (std::ranges::any_of(commands, [this](const QString& command) { return sent[command] == 0; })) {
                tables << table;
            }
        }
        return tables;
    }

    std::set<QString> visited;
    /// How often each command went to the game server.
    std::map<QString, int> sent;
    /// Set once the steps are done: the line holds from then on.
    bool closing = false;

private:
    bool OneIn(int chances) { return _random.bounded(chances) == 0; }
    auto Pick(const auto& choices) { return choices[_random.bounded(int(std::size(choices)))]; }
    auto PickWeighted(const auto& choices, auto weight) -> decltype(&choices[0]) {
        int total = 0;
        for (const auto& choice : choices) total += choice.*weight;
        auto* choice = &choices[0];
        for (int rest = _random.bounded(total); (rest -= choice->*weight) >= 0;) ++choice;
        return choice;
    }

    static bool IsInput(const QQuickItem* control) { return control->inherits("QQuickTextInput"); }
    static QString NameOf(const QQuickItem* control) {
        const QString name = control->objectName();
        return Scenes::ActiveName() + ": " + (name.isEmpty() ? control->property("text").toString() : name);
    }
    static bool IsAtTable() { return Scenes::ActiveName() == "Ludo" || Scenes::ActiveName() == "Rummy"; }
    /// A player who has sat down at an online table stays until they have played there, rather than leaving by chance.
    bool StaysAtTable() { return IsAtTable() && !GameData::Offline && UnplayedTables().contains(Scenes::ActiveName()); }
    static void Note(const QString& step) {
        if (qEnvironmentVariableIsSet("ZERINTH_LOG")) fprintf(stderr, "> %s\n", qPrintable(step));
    }

    QPoint AnyPoint() {
        const QSize size = Stage::Instance().window().size();
        return {_random.bounded(1, size.width()), _random.bounded(1, size.height())};
    }

    void StartGame() {
        Start();
        Stage::Instance().engine().addUrlInterceptor(this);
    }

    void StartServer() {
        RestartServer();
        server->identityApi.onPhoneCode = [this](const QString&, const QString& code) { _phoneCode = code; };
    }

    void TapControl() {
        QQuickItem* control = PickControl();
        if (!control) return Wait(1, 0.5);
        const QString name = NameOf(control);
        // Left to chance alone, no scene would last for more than a few taps.
        static const QRegularExpression wayOut(": (Yes|Logout|Try again)$|Tutorial: leave|Ludo: back");
        static const QRegularExpression tableExit(": (Yes|leave|changeTable)$");
        if (name.contains(wayOut) && !OneIn(5)) return;
        if (StaysAtTable() && name.contains(tableExit)) return;
        Note(name);
        ++_taps[name];
        const bool isInput = IsInput(control);
        const QPoint point = PointOf(control);
        TapAt(point);
        if (OneIn(10)) TapAt(point);
        if (!isInput) return;
        TypeOver(Pick(QStringList{"Asha", "आशा 🎲", "", "  ", "100", "-5", "99999999999999999999", "9876543210",
                                  "a@b.example", "ABCDE1234F", "<b>{0}</b> %1 '\"", QString(130, 'W'), _phoneCode}));
    }

    void TapAnywhere() { TapAt(AnyPoint()); }

    void DragSomething() {
        const auto somewhere = [this] {
            const QQuickItem* control = OneIn(3) ? nullptr : PickControl();
            return control ? PointOf(control) : AnyPoint();
        };
        const QPoint to = somewhere();
        Press(somewhere());
        MoveTo(to);
        // The game goes on under a resting finger.
        if (OneIn(5)) Wait(_random.bounded(20), 0.5);
        if (OneIn(10)) Back();
        Release();
    }

    void PressBack() {
        const bool endsTheScene = Scenes::ActiveName() == "Login" || Sees("noNetwork") || Sees("waitingRoom");
        if (!endsTheScene || (OneIn(10) && !StaysAtTable())) Back();
    }

    /// What someone who knows the game would do next.
    void Play() {
        if (IsAtTable() && CanTap("close")) return Back();
        if (Scenes::ActiveName() == "Dashboard" && ProfileData::Initialized && OneIn(60)) {
            // Sooner or later to a table that the run has not played at yet.
            if (const QStringList unplayed = UnplayedTables(); !unplayed.isEmpty() && OneIn(2)) {
                return SitDownAt(Pick(unplayed));
            }
            return ChangeScene();
        }
        if (Scenes::ActiveName() == "Ludo") {
            // No token leaves its yard without a six, and some runs roll only a few times, or leave the table before
            // they move, so a run that has not moved yet gets a six at each of its turns.
            const bool wantsASix = sent["move_token"] == 0 && sent["roll_dice"] >= 5;
            if (wantsASix && server && !GameData::Offline && server->ludoDice.script.empty() &&
                CanTap("seat0 > dice")) {
                server->ludoDice.script.push_back(6);
            }
            LudoPlayer(*this).TapWhatIsOffered();
            return Frame(0.5);
        }
        if (Scenes::ActiveName() == "Login" && OneIn(3) && CanTap("guest")) {
            // A stored player may be taken on to the lobby by the sign-in road between two taps.
            for (const char* toggle : {"ofAge", "lawful"}) {
                if (!CanTap(toggle)) return;
                if (!IsOn(Item(toggle))) Tap(toggle);
            }
            if (!CanTap("guestName")) return;
            Type("guestName", "Asha");
            if (CanTap("guest")) Tap(Item("guest"));
            return;
        }
        if (Scenes::ActiveName() != "Rummy") return TapControl();
        const QList<QQuickItem*> cards = Items("hand > card");
        if (cards.size() < 14) {
            if (const QString pile = OneIn(3) ? "openPile" : "closedDeck"; CanTap(pile)) Tap(Item(pile));
            return Frame(0.5);
        }
        // Some runs hold a drawn card only a few times, so a run that has not discarded yet never shows instead.
        const bool shows = OneIn(8) && sent["discard_card"] > 0;
        Drag(PointOf(Pick(cards), {0.25, 0.5}), PointOf(Item(shows ? "showSpot" : "openPile")));
    }

    /// After a moment's peace the table shows what the server holds.
    void Pause() {
        Wait(_random.bounded(IsAtTable() ? 15 : 3), 0.5);
        if (_repair || Eventually([this] { return Disagreement().isEmpty(); }, 45, 0.5)) return;
        Fail(Disagreement());
    }

    QString Disagreement() {
        const std::vector<Server::User*> users = server->zone.OnlineUsers();
        Server::Table* table = users.size() == 1 ? server->tables.TableOf(*users[0]) : nullptr;
        if (hasQuit || !table || table->CurrentPhase() != Server::Table::Phase::Playing) return {};
        if (Scenes::ActiveName() == "Ludo" && table->Terms().game == Server::Game::Ludo && !GameData::Offline) {
            std::map<int, LudoPlayer::Positions> shown;
            for (const LudoEntity* player : LudoPlayer::Players()) {
                shown[player->slot().value] = LudoPlayer::PositionsOf(player);
            }
            const auto& held = static_cast<Server::Ludo::LudoTable*>(table)->GetBoard().players;
            if (shown != held) return "The board is not the server's";
            return LudoPlayer::Misplaced().join("; ");
        }
        if (Scenes::ActiveName() == "Rummy" && table->Terms().game == Server::Game::Rummy) {
            const QString shown = Shorthand::Text(RummyPlayer(*this).Hand());
            const QString held = AsText(users[0]->Variables().Get("cards")).value_or(QString());
            if (shown != held) return "The hand shows " + shown + " and the server holds " + held;
        }
        return {};
    }

    /// Whatever is on the screen, and whatever is on its way: only to where a player could go from here. The lobby
    /// leads anywhere, the tables and the tutorial back to the lobby, and every scene to sign-in (a lost line, say).
    void ChangeScene() {
        if (!PickControl()) return;
        if (OneIn(10)) return StartGame();
        const QString here = Scenes::ActiveName();
        QStringList ways{"Login"};
        if (here == "Dashboard" && ProfileData::Initialized) {
            ways = SceneNames + QStringList{"Ludo", "Rummy"};
        } else if (here != "Login" && ProfileData::Initialized) {
            ways << "Dashboard";
        }
        const QString scene = Pick(ways);
        Note(scene);
        if (IsAtTable() && scene == "Dashboard") {
            if (StaysAtTable()) return;
            LeaveTable(Contexts::sharedInstance(), "Dashboard");
            return Frame();
        }
        if (scene == "Ludo" || scene == "Rummy") return SitDownAt(scene);
        Load(scene);
    }

    /// As the lobby's online game choices do.
    void SitDownAt(const QString& table) {
        Note(table);
        if (table == "Ludo") GameData::PlayOnline(Pick(std::array{2, 4}), 10);
        if (table == "Rummy") GameData::PlayRummyOnline(1);
        Load(table);
    }

    void BreakSomething() {
        if (_repair || closing) return;
        const auto switchOn = [this](auto set) {
            set(true);
            _repair = [set] { set(false); };
        };
        // Some outlast the time that the server keeps a broken session for.
        _repairAt = FrameClock::RealTime() + (OneIn(6) ? 40 : _random.bounded(6));
        const int fault = _random.bounded(10);
        Note(QString("fault %1 for %2 s").arg(fault).arg(_repairAt - FrameClock::RealTime()));
        switch (fault) {
            case 0:
                StopServer();
                _repair = [this] { StartServer(); };
                return;
            case 1:
                return switchOn([this](bool on) { device->reachable = !on; });
            case 2:
            case 3:
                return switchOn([this](bool on) { server->zone.SetLag(on ? 1.5 : 0); });
            case 4:
                switchOn([this](bool on) { server->zone.SetResumingRefused(on); });
                break;
            case 5:
            case 6:
                switchOn([this](bool on) { server->zone.SetReachable(!on); });
                break;
        }
        server->zone.CutConnections();
    }

    void SwitchApps() {
        Stage::Instance().SetFocus(false);
        Frame();
        Stage::Instance().SetFocus(true);
    }

    /// The server is honest, so the client has nothing to complain of.
    void CheckLog() {
        static const QRegularExpression complaint(
            "^A system failed|^Malformed|^Unhandled|^Bad Variable|^(Token|Move) dropped|is missing$|does not "
            "exists|never be more");
        static const QRegularExpression request("^Extension Request: control\\.(\\w+)");
        for (; _linesRead < log.size(); ++_linesRead) {
            const QString& line = log[_linesRead];
            if (line.contains(complaint)) Fail("Logged: " + line);
            if (const auto match = request.match(line); match.hasMatch()) ++sent[match.captured(1)];
        }
    }

    QRandomGenerator _random;
    std::map<QString, int> _taps;
    QString _phoneCode;
    /// Undoes the fault in force.
    std::function<void()> _repair;
    double _repairAt = 0;
    /// When a control could last be tapped, or a fault excused that none could.
    double _freeAt = FrameClock::RealTime();
    qsizetype _linesRead = 0;
};

TEST_F(RandomRun, NothingBreaksAndTheMoneyAddsUp) {
    for (int step = 0; step < Steps + ClosingSteps && (step < Steps || !UnplayedTables().isEmpty()); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (step == Steps) {
            Repair();
            closing = true;
        }
        Step();
        ASSERT_FALSE(HasFailure());
        if (server && step % 100 == 0) {
            ASSERT_TRUE(server->store.ledger.Check().AddsUp());
        }
    }
    Repair();
    WaitFor([this] { return PickControl() != nullptr; }, LongestCoverSeconds, 0.5);

    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(SceneNames));
    for (const char* command : {"roll_dice", "move_token", "request_card", "discard_card"}) {
        EXPECT_GT(sent[command], 0) << command;
    }
    EXPECT_EQ(server->store.database.Number("SELECT COUNT(DISTINCT game) FROM games"), 2);

    // With the player gone, every game runs out.
    Stage::Instance().Quit();
    Wait(3600, 10);
    const Server::Audit audit = server->store.ledger.Check();
    EXPECT_TRUE(audit.AddsUp());
    EXPECT_EQ(audit.openPots, 0);
    EXPECT_EQ(server->tables.Count(), 0);
}

}  // namespace
