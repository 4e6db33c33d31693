/*
 * Runs the real app against a local server inside the test process and plays it through its
 * window. Time moves only when a test asks for frames: each one lets web and socket traffic
 * settle, steps the server, settles again and then steps the game. Queries find items by object
 * name or shown text among what is visible, and taps go through real window events at a point
 * where the item can be reached. When something is not found or does not happen in time, Fail
 * throws with the scene, the texts on screen and the last log lines.
 */
#include "support/driver.h"

#include <private/qquickpixmapcache_p.h>
#include <private/qquickwindow_p.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTest>
#include <QTextDocumentFragment>

#include "app/app.h"
#include "engine/audio_source.h"
#include "engine/random.h"
#include "engine/widgets.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/profile/profile_data.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "support/game_traffic.h"

namespace {

// Qt's message handler is a plain function without a context argument, so it finds the driver
// here. This allows one driver at a time.
Driver* current = nullptr;

// Keeps the log that Fail quotes. A warning or critical message from a foreign category fails the
// test, whereas the game's own are just recorded. A fatal message is printed at once, since Qt
// aborts after the handler returns.
void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (App::IsNoise(message)) return;
    const bool ours = QByteArrayView(context.category).startsWith("zerinth");
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("ZERINTH_LOG")) fprintf(stderr, "%s\n", qPrintable(message));
    current->log << message;
    if (!ours && (type == QtWarningMsg || type == QtCriticalMsg)) ADD_FAILURE() << message.toStdString();
}

/// Painting every frame would take most of a test's time; a screenshot paints for itself.
class NoRepaints : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

QQuickWindow* Window() { return &Stage::Instance().window(); }

// Siblings with equal z keep their order, as they do when painted, so the last one in the list
// lies on top.
QList<QQuickItem*> InDrawingOrder(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

// A hidden or fully transparent item takes its whole subtree with it. Parents come before their
// children, so later entries are drawn over earlier ones.
void CollectVisible(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible() || item->opacity() == 0) return;
    found << item;
    for (QQuickItem* child : InDrawingOrder(item)) CollectVisible(child, found);
}

QList<QQuickItem*> Visible(QQuickItem* root) {
    QList<QQuickItem*> found;
    CollectVisible(root, found);
    return found;
}

// Gives the text as the player reads it: "<b>5</b> chips" becomes "5 chips". Pictures inside a
// text turn into object replacement characters, which are removed so that queries can match.
QString ShownText(const QQuickItem* item) {
    if (item->inherits("QQuickTextInput")) return Text(item);
    if (!item->inherits("QQuickText")) return {};
    if (item->property("textFormat").toInt() == Qt::PlainText) return Text(item);
    return QTextDocumentFragment::fromHtml(Text(item))
        .toPlainText()
        .remove(QChar::ObjectReplacementCharacter)
        .trimmed();
}

// Texts accept the left button for links and flickables accept it for dragging, so accepting it
// does not make them controls.
bool TakesTaps(const QQuickItem* item) {
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText") &&
           !item->inherits("QQuickFlickable");
}

// Searches from the topmost child down, so the first hit is what a tap would reach. Children may
// stick out of their parent and are searched even if the point is outside it, unless the parent
// clips.
QQuickItem* ControlAt(QQuickItem* item, QPointF point) {
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || item->scale() == 0 || (item->clip() && !inside)) return nullptr;
    const QList<QQuickItem*> children = InDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* control = ControlAt(*child, point)) return control;
    }
    return inside && TakesTaps(item) ? item : nullptr;
}

// Goes through each enclosing flickable, so nested lists scroll too. In a list 400 high, an item
// 40 high centred at 500 has a reach of 20; the nearest allowed centre is 380, so the content
// moves by 120. Taking the smaller height for the reach keeps the clamp's bounds in order, and an
// item taller than the list ends up centred.
void ScrollIntoView(const QQuickItem* item) {
    for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const double y = item->mapToItem(list, item->boundingRect().center()).y();
        const double reach = std::min(item->height(), list->height()) / 2;
        const double outside = y - std::clamp(y, reach, list->height() - reach);
        if (std::abs(outside) > 1) list->setProperty("contentY", list->property("contentY").toDouble() + outside);
    }
}

}  // namespace

// The order matters: the handler needs the current driver, the server takes its seed from the
// seeded game random, and the settings are restored to their defaults before the local port and
// addresses are written over them.
Driver::Driver() {
    current = this;
    qInstallMessageHandler(Record);
    QLoggingCategory::setFilterRules("zerinth*=true");
    GameRandom().seed(1);
    AudioSource::Silence();
    AudioSource::OnPlay.Add(&_lifetime,
                            [this](const AudioSource& source) { sounds << QFileInfo(source.clip.path()).baseName(); });

    // A folder or size that is already set wins over the environment.
    if (shotFolder.isEmpty()) shotFolder = qEnvironmentVariable("ZERINTH_SHOTS");
    if (!windowSize.isValid()) {
        const QString size = qEnvironmentVariable("ZERINTH_SIZE", "540x960");
        windowSize = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
    }

    _serverSettings.dataFolder = folder.filePath("server");
    RestartServer();
    Settings::RestoreDefaults();
    Settings::Set("server.port", _serverSettings.gamePort);
    for (const char* key :
         {"server.apiUrl", "network.probeUrl", "identity.url", "identity.tokenUrl", "identity.configUrl"}) {
        // Keeps the path of the default address and moves it to the local server.
        Settings::Set(key, server->Url(QUrl(Settings::Text(key)).path()));
    }
    App::UseDesktopServices();
    device = FakeDevice::Install();
}

Driver::~Driver() {
    // Fetched while the window still exists, as it is needed after the app is gone.
    QSGRenderContext* renderer = _app ? QQuickWindowPrivate::get(Window())->context : nullptr;
    _app.reset();
    // A list view hands the rows that it lets go of to a later deletion, which no later event loop would carry out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The software renderer frees the textures of dropped pictures only in its next frame, and none follows.
    QQuickPixmap::purgeCache();
    if (renderer) renderer->endSync();
    server.reset();
    // Comes last, so that messages logged during the teardown are still recorded and can fail the
    // test.
    qInstallMessageHandler(nullptr);
}

void Driver::StopServer() {
    // Qt drops a request whose connection is reset as it is written, which leaves it to a time-out that frames bring.
    Settle();
    // The settings outlive the server, so that a restart uses the same data folder and the
    // settings it last ran with.
    if (server) _serverSettings = server->settings;
    server.reset();
}

void Driver::RestartServer() {
    StopServer();
    server = std::make_unique<Server::LocalServer>(_ports.Listening(_serverSettings));
    if (!server->IsRunning()) throw std::runtime_error("The local server did not start");
    // Drawn from the game's own random numbers, so the server's luck also follows from the fixed
    // seed.
    server->clock.Random().seed(GameRandom().generate());
    _serverSettings = server->settings;
}

// Can be called again to simulate a restart of the app: the same profile name leads to the same
// settings file in the test's folder.
void Driver::Launch() {
    const QString blank = folder.filePath("Blank.qml");
    if (QFile file(blank); file.open(QIODevice::WriteOnly)) file.write("import Zerinth.Foundation\nScene {}\n");

    // The old app must be gone before the new one is built; a plain assignment would build the new
    // one first.
    _app.reset();
    _app = std::make_unique<App>(App::Options{folder.filePath(profile + ".json"),
                                              windowSize,
                                              windowSize.transposed(),
                                              {{"Blank", QUrl::fromLocalFile(blank)}}});
    hasQuit = false;
    QObject::connect(&_app->stage(), &Stage::quit, &_lifetime, [this] { hasQuit = true; });
    Window()->installEventFilter(new NoRepaints(Window()));
    Window()->show();
}

void Driver::Start() {
    Launch();
    Frame();
}

// The imports take up the first line, so errors in the QML are reported one line further down than
// in the text passed in.
QQuickItem* Driver::StartWith(const QString& qml) {
    Launch();
    Load("Blank");
    auto* prefab = new QQmlComponent(&_app->stage().engine(), Stage::Instance().scene());
    prefab->setData("import QtQuick; import Zerinth.Engine; import Zerinth.Foundation\n" + qml.toUtf8(),
                    QUrl::fromLocalFile(folder.filePath("Inline.qml")));
    QQuickItem* item = Instantiate(prefab, Stage::Instance().scene()->childItems().first());
    if (!item) Fail("The QML text is broken");
    Frame();
    return item;
}

void Driver::SignInAsGuest(const QString& name) {
    if (!_app) Start();
    AcceptDisclaimers();
    Type("guestName", name);
    Tap("guest");
    WaitForScene("Dashboard");
    // Reaching the dashboard is not enough, since the profile may still be on its way.
    WaitFor([] { return ProfileData::Initialized; });
}

// A tap flips the toggle, so one that is already on must be left alone.
void Driver::AcceptDisclaimers() {
    for (const char* toggle : {"ofAge", "lawful"}) {
        if (!IsOn(Item(toggle))) Tap(toggle);
    }
}

void Driver::ContinueAsOffered(const QString& password) {
    Tap("consent > Continue");
    WaitToSee("passwordPanel");
    Type("passwordPanel > password", password);
    Tap("passwordPanel > Continue");
    WaitFor([this] { return !Sees("passwordPanel"); });
}

// Looks up the signed-in user in the server's store and returns a copy, so changing the result
// does not change the account.
Server::Account Driver::OwnAccount() const {
    const IdentityUser* user = AuthManager::Instance()->CurrentUser();
    const auto account = user ? server->store.accounts.FindByIdentity(user->userId) : std::nullopt;
    if (!account) Fail("Nobody with an account is signed in");
    return *account;
}

void Driver::Load(const QString& scene) {
    if (!_app) Launch();
    Scenes::Load(scene);
    Frame();
}

// Web requests count as settled when the ones in flight are just those that the server is holding
// back, or none without a server. The limit of 20 seconds is real time, not game time. Deferred
// deletions are sent by hand, as processEvents alone does not carry them out here.
void Driver::Settle() {
    const QDeadlineTimer deadline(20'000);
    do {
        if (deadline.hasExpired()) Fail("A web request did not settle");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (Http::InFlight() != (server ? server->http.Unanswered() : 0));
    SettleGameTraffic(_serverSettings.gamePort);
}

// The first settling brings the game's requests to the server, the second brings the server's
// answers back, so the game sees them in this same frame.
void Driver::Frame(double seconds) {
    Settle();
    if (server) server->Step(seconds);
    Settle();
    StepGame(seconds);
}

void Driver::StepGame(double seconds) {
    _app->stage().Frame(seconds);
    // Repaint events are swallowed, so the layout work that goes before painting has to be
    // triggered here.
    QQuickWindowPrivate::get(Window())->polishItems();
}

// The last frame is cut to what remains: 1 second in steps of 0.4 gives 0.4, 0.4 and 0.2. The
// small threshold keeps a rounding remainder from adding another frame.
void Driver::Wait(double seconds, double step) {
    for (; seconds > 1e-9; seconds -= step) Frame(std::min(step, seconds));
}

// Checks before the first frame and again after the last. The time-out is counted in game time: 10
// seconds in steps of 0.25 is at most 40 frames.
bool Driver::Eventually(const std::function<bool()>& condition, double timeout, double step) {
    for (double waited = 0; !condition(); waited += step) {
        if (waited >= timeout) return false;
        Frame(step);
    }
    return true;
}

void Driver::WaitFor(const std::function<bool()>& condition, double timeout, double step, std::source_location from) {
    if (!Eventually(condition, timeout, step))
        Fail(QString("Waited in vain at %1:%2").arg(from.file_name()).arg(from.line()));
}

void Driver::WaitToSee(const QString& query, double timeout, double step) {
    if (!Eventually([&] { return Sees(query); }, timeout, step)) Fail("Never saw " + query);
}

void Driver::WaitForScene(const QString& name, double timeout) {
    if (!Eventually([&] { return Scenes::ActiveName() == name; }, timeout)) Fail("Never reached " + name);
}

// Each part of "a > b" is looked up by exact name or text within the matches of the part before, a
// match itself included. Scopes can be nested, so an item may turn up twice and is added once.
QList<QQuickItem*> Driver::Items(const QString& query) const {
    QList<QQuickItem*> scopes{Stage::Instance().canvas()};
    for (const QString& part : query.split(" > ")) {
        QList<QQuickItem*> matches;
        for (QQuickItem* scope : scopes) {
            for (QQuickItem* item : Visible(scope)) {
                if ((item->objectName() == part || ShownText(item) == part) && !matches.contains(item)) matches << item;
            }
        }
        scopes = matches;
    }
    return scopes;
}

QQuickItem* Driver::Item(const QString& query) const {
    const QList<QQuickItem*> items = Items(query);
    if (items.isEmpty()) Fail("Cannot see " + query);
    // The last match is the one drawn on top.
    return items.last();
}

// An empty query reads the whole canvas without going through Item, so it cannot end in Fail.
QStringList Driver::Texts(const QString& query) const {
    QStringList texts;
    for (const QQuickItem* item : Visible(query.isEmpty() ? Stage::Instance().canvas() : Item(query))) {
        if (const QString text = ShownText(item); !text.isEmpty()) texts << text;
    }
    return texts;
}

QPoint Driver::PointOf(const QQuickItem* item, QPointF fraction) {
    return item->mapToScene({item->width() * fraction.x(), item->height() * fraction.y()}).toPoint();
}

// Scrolls the item into view as a side effect. The control found at its centre counts if it lies
// inside the item, or if it is the item or its nearest ancestor that takes taps, as with the label
// of a button. Something lying on top makes the answer false.
bool Driver::CanTap(QQuickItem* item) {
    ScrollIntoView(item);
    const QPoint point = PointOf(item);
    const QQuickItem* control = ControlAt(Stage::Instance().canvas(), point);
    if (!control || !QRect({}, Window()->size()).contains(point)) return false;
    if (item->isAncestorOf(control)) return true;
    while (item && !TakesTaps(item)) item = item->parentItem();
    return item == control;
}

QList<QQuickItem*> Driver::Controls() const {
    QList<QQuickItem*> items = Visible(Stage::Instance().canvas());
    items.removeIf([](const QQuickItem* item) { return !item->isEnabled() || !TakesTaps(item); });
    return items;
}

// Takes the first match that can be tapped, so a covered item with the same name is passed over.
QQuickItem* Driver::Tappable(const QString& query) {
    const QList<QQuickItem*> items = Items(query);
    const auto found = std::ranges::find_if(items, [this](QQuickItem* item) { return CanTap(item); });
    return found == items.end() ? nullptr : *found;
}

void Driver::Tap(QQuickItem* item) {
    if (!CanTap(item)) Fail("Cannot tap the item " + item->objectName());
    TapAt(PointOf(item));
}

void Driver::Tap(const QString& query) {
    // In the middle of a pop-in, everything is so small that a tap may miss.
    const auto isLargeEnough = [](const QQuickItem* item) {
        // Compares the length of one unit of the item on screen with a third of the canvas scale:
        // at a scale of 0.6, it has to be above 0.2.
        return QLineF(item->mapToScene({0, 0}), item->mapToScene({1, 0})).length() >
               Stage::Instance().canvas()->scale() / 3;
    };
    // Runs frames for up to 5 seconds of game time, which gives animations and late items time to
    // arrive.
    for (double waited = 0; waited < 5; waited += FrameTime) {
        if (const QQuickItem* item = Tappable(query); item && isLargeEnough(item)) return TapAt(PointOf(item));
        Frame();
    }
    Fail("Cannot tap " + query);
}

void Driver::Type(const QString& query, const QString& text) {
    Tap(query);
    TypeOver(text);
}

// Clears the field first, so an empty text just empties it. Characters are sent by code point,
// which keeps a surrogate pair together in one key event.
void Driver::TypeOver(const QString& text) {
    QTest::keySequence(Window(), QKeySequence::SelectAll);
    QTest::keyClick(Window(), Qt::Key_Backspace);
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(Window(), &key);
    }
    Frame();
}

void Driver::Back() {
    QTest::keyClick(Window(), Qt::Key_Escape);
    Frame();
}

void Driver::TapAt(QPoint point) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
    Frame();
}

void Driver::Press(QPoint point) {
    // The position is remembered for the move and the release that follow.
    QTest::mousePress(Window(), Qt::LeftButton, {}, _pointer = point);
    Frame();
}

// Moves in six steps with a frame after each, so the game sees a drag and not a jump: from 0 to 60
// it passes 10, 20 and so on. The start point must stay unchanged until the loop ends, because
// each step is measured from it.
void Driver::MoveTo(QPoint point) {
    constexpr int Steps = 6;
    for (int step = 1; step <= Steps; ++step) {
        QTest::mouseMove(Window(), _pointer + (point - _pointer) * step / Steps);
        Frame();
    }
    _pointer = point;
}

void Driver::Release() {
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, _pointer);
    Frame();
}

void Driver::Drag(QPoint from, QPoint to) {
    Press(from);
    MoveTo(to);
    Release();
}

// Grabbing the window paints it and clears the list of dirty items. No repaint follows during the
// wait, so whatever is in the list afterwards was changed in that time.
bool Driver::RepaintsWithin(double seconds) {
    Window()->grabWindow();
    Wait(seconds);
    return QQuickWindowPrivate::get(Window())->dirtyItemList != nullptr;
}

void Driver::Shot(const QString& name, double settleSeconds) {
    // Waits even when no pictures are wanted, so that a test runs through the same frames either
    // way.
    Wait(settleSeconds);
    if (shotFolder.isEmpty()) return;
    QDir().mkpath(shotFolder);
    const QString file = QDir(shotFolder).filePath(name + ".png");
    if (!Window()->grabWindow().save(file)) Fail("Could not save " + file);
}

// Throws in each case, and callers depend on it: Item and OwnAccount go on to use a result that
// would otherwise be empty. It quotes up to eight log lines, or fewer if there are not that many.
void Driver::Fail(const QString& problem) const {
    const QString report = problem + " in the scene " + Scenes::ActiveName() + "\nOn screen: " + Texts().join(" | ") +
                           "\nLast logged:\n  " + log.mid(std::max<qsizetype>(0, log.size() - 8)).join("\n  ");
    throw std::runtime_error(report.toStdString());
}
