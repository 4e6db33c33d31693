#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <source_location>

#include "engine/scene_objects.h"
#include "engine/stage.h"
#include "server/local_server.h"
#include "support/fake_device.h"
#include "support/held_port.h"
#include "support/printers.h"

class App;

/// Plays the real game offscreen, against the local server, on one stepped clock. Derive a test from it.
///
/// A query is an objectName or the whole visible text of an item; "dialog > OK" looks for the second inside the first.
/// A step that cannot be done throws, which ends the test with what was on the screen. Any Qt or QML warning fails it.
class Driver : public testing::Test {
public:
    static constexpr double FrameTime = 1.0 / 30;

    Driver();
    ~Driver() override;

    /// Starts the game in its first scene. Called again, it is the next start on the same device.
    void Start();
    /// Starts the game in an empty scene, and gives the item of this QML text in it.
    QQuickItem* StartWith(const QString& qml);
    /// Kills the server once the web requests on their way have reached it or been refused.
    void StopServer();
    /// Kills the server if it runs, and starts it again on the same data and ports, which nothing else takes meanwhile.
    void RestartServer();
    /// Starts the game, signs in through the guest button, and waits until the lobby has the profile. The server, not
    /// the typed name, decides what a guest is called.
    void SignInAsGuest(const QString& name = "Asha");
    /// Ticks whichever of the sign-in screen's two disclaimers is not ticked yet.
    void AcceptDisclaimers();
    /// Goes on from the stand-in provider's prompt as the identity that it offers, with this password, which the first
    /// sign-in sets.
    void ContinueAsOffered(const QString& password = "open sesame");
    /// The signed-in player's account, as the server has it now.
    Server::Account OwnAccount() const;
    /// The same player in the zone, to send responses to.
    Server::User& OwnUser() const { return *server->zone.FindUser(QString::number(OwnAccount().id)); }
    /// Loads a scene by name, with no taps.
    void Load(const QString& scene);

    /// One frame, after all traffic has settled.
    void Frame(double seconds = FrameTime);
    void Wait(double seconds, double step = FrameTime);
    /// Steps until the condition holds, and says whether it did in time.
    bool Eventually(const std::function<bool()>& condition, double timeout = 10, double step = FrameTime);
    void WaitFor(const std::function<bool()>& condition, double timeout = 10, double step = FrameTime,
                 std::source_location from = std::source_location::current());
    void WaitToSee(const QString& query, double timeout = 10, double step = FrameTime);
    void WaitForScene(const QString& name, double timeout = 10);

    /// The visible items that match, from the bottom of the screen's stack to the top.
    QList<QQuickItem*> Items(const QString& query) const;
    /// The topmost of them.
    QQuickItem* Item(const QString& query) const;
    bool Sees(const QString& query) const { return !Items(query).isEmpty(); }
    /// Every visible text, or those inside one item. An inline sprite reads as nothing.
    QStringList Texts(const QString& query = {}) const;
    QString TextOf(const QString& query) const { return Texts(query).join('\n'); }
    /// The first component T in the scene or above it, active or not.
    template <typename T>
    T* Component() const {
        return Find<T>(Stage::Instance().canvas());
    }

    /// A control that is disabled or covered cannot be tapped. One in a list is scrolled into view first.
    bool CanTap(QQuickItem* item);
    bool CanTap(const QString& query) { return Tappable(query) != nullptr; }
    /// Every visible and enabled item that takes taps, covered or not, from the bottom of the stack to the top.
    QList<QQuickItem*> Controls() const;
    void Tap(QQuickItem* item);
    /// Waits a few seconds for the control if it has to.
    void Tap(const QString& query);
    /// Taps an input and types over what it holds.
    void Type(const QString& query, const QString& text);
    /// Types over what the focused input holds.
    void TypeOver(const QString& text);
    void Back();

    /// A point of the window, for the functions below.
    static QPoint PointOf(const QQuickItem* item, QPointF fraction = {0.5, 0.5});
    void TapAt(QPoint point);
    void Press(QPoint point);
    void MoveTo(QPoint point);
    void Release();
    void Drag(QPoint from, QPoint to);

    /// Waits, and says whether anything on the screen would have had to be drawn again meanwhile.
    bool RepaintsWithin(double seconds);
    /// Saves NAME.png in `shotFolder`, when there is one, after giving pop-ins time to end.
    void Shot(const QString& name, double settleSeconds = 0.5);

    /// From ZERINTH_SHOTS and ZERINTH_SIZE (such as 540x1170), unless the tour sets them.
    static inline QString shotFolder;
    static inline QSize windowSize;

    QTemporaryDir folder;
    /// The name of the preferences file in `folder`: another one is another profile, as if of another person.
    QString profile = "preferences";
    /// Killed with StopServer.
    std::unique_ptr<Server::LocalServer> server;
    std::shared_ptr<FakeDevice> device;
    /// Everything logged so far, at every level.
    QStringList log;
    /// The file name, without its ending, of every clip played so far.
    QStringList sounds;
    bool hasQuit = false;

    /// Ends the test with the problem, what is on the screen, and the last lines logged.
    [[noreturn]] void Fail(const QString& problem) const;

protected:
    /// The game's own share of a frame: its logic, then its layout.
    virtual void StepGame(double seconds);

private:
    void Launch();
    void Settle();
    QQuickItem* Tappable(const QString& query);

    QObject _lifetime;
    std::unique_ptr<App> _app;
    HeldPorts _ports;
    Server::Settings _serverSettings;
    QPoint _pointer;
};
