/*
 * Drives coroutines, tweens, web requests and QML animations through frames and checks when they
 * run, stop and finish. Each test loads a small QML scene, ties work to an item in it and moves
 * time on with Wait or Frame before it looks at the result. The two routines count into a shared
 * integer, so a test can follow their progress from outside.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "platform/http.h"
#include "support/driver.h"

using testing::ElementsAre;

namespace {

class Timing : public Driver {};

// The coroutine frame holds its own copy of the shared pointer, so the pointer's use count shows
// whether the frame still exists. The limit is tested before each wait: from zero, a limit of 2
// ends after two seconds.
Routine CountSeconds(QObject*, std::shared_ptr<int> count, int limit = 100) {
    while (*count < limit) {
        co_await Seconds(1);
        ++*count;
    }
}

Routine AfterCounting(QObject* owner, std::shared_ptr<int> count) {
    co_await CountSeconds(owner, count, 2);
    *count *= 10;
}

}  // namespace

TEST_F(Timing, NothingRunsForAnOwnerThatIsGone) {
    QQuickItem* scene = StartWith("Item { Item { objectName: 'gone' } Item { objectName: 'kept' } }");
    QTcpServer web;
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    QObject::connect(&web, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = web.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [socket] { socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"); });
    });

    QStringList ran;
    QMap<QString, std::shared_ptr<int>> seconds;
    for (const QString name : {"gone", "kept"}) {
        QQuickItem* owner = FindItem(scene, name);
        CountSeconds(owner, seconds[name] = std::make_shared<int>());
        // The name is captured by value because the loop variable is gone by the time the callback
        // runs.
        Tween::Fade(owner, 0, 0.5).OnComplete([&, name] { ran << name + " tween"; });
        Http::Get(owner, {QUrl(QString("http://127.0.0.1:%1/").arg(web.serverPort()))},
                  [&, name](const Http::Response&) { ran << name + " reply"; });
    }
    // All three kinds of work are already under way for both owners here, so the destruction has
    // to cancel them in mid-flight.
    DestroyImmediate(FindItem(scene, "gone"));
    Wait(2);

    EXPECT_THAT(ran, ElementsAre("kept reply", "kept tween"));
    EXPECT_EQ(*seconds["kept"], 2);
    EXPECT_EQ(*seconds["gone"], 0);
    // The one remaining reference is the map's own.
    EXPECT_EQ(seconds["gone"].use_count(), 1) << "the routine's frame must be freed";
}

TEST_F(Timing, AWebRequestOnItsWayReachesTheServerBeforeATestStopsIt) {
    QQuickItem* owner = StartWith("Item {}");
    std::optional<Http::Response> answer;
    Http::Get(owner, {server->Url("/probe")}, [&](const Http::Response& response) { answer = response; });
    // The request has only just been issued, and no frame has run since.
    StopServer();
    Frame();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Succeeded()) << answer->error.toStdString();
}

TEST_F(Timing, RoutinesNestStopAndFollowTheTimeScale) {
    QQuickItem* owner = StartWith("Item {}");
    const auto nested = std::make_shared<int>(), stopped = std::make_shared<int>();
    const Routine outer = AfterCounting(owner, nested);
    Routine counter = CountSeconds(owner, stopped);

    Wait(1);
    counter.Stop();
    FrameClock::SetTimeScale(0);
    // With the time scale at zero these five seconds must add nothing to the count of 1.
    Wait(5);
    EXPECT_EQ(*nested, 1);
    EXPECT_TRUE(outer.IsRunning());

    FrameClock::SetTimeScale(1);
    Wait(1.1);
    // The second tick brings the count to 2, the inner routine returns, and the outer one resumes
    // and multiplies it to 20.
    EXPECT_EQ(*nested, 20);
    EXPECT_EQ(*stopped, 1);
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(Timing, ASequenceEndsTheSameAtAnyFrameRate) {
    QQuickItem* piece = StartWith("Item { width: 10; height: 10 }");
    // The whole sequence lasts 0.2 + 0.5 + 0.5 = 1.2 seconds, so a step of 5 crosses it in one
    // frame. The callbacks must still see the exact position at their own point in the sequence.
    // The step doubles as the target scale, which makes each round's result distinct.
    for (const double step : {1.0 / 60, 0.37, 5.0}) {
        SetWorldPosition(piece, {0, 0});
        QList<QPointF> passed;
        const auto note = [&] { passed << WorldPosition(piece); };
        Tween::Sequence(piece)
            .Delay(0.2)
            .AppendCallback(note)
            .Append(Tween::Move(piece, {1, 1}, 0.5))
            .Join(Tween::Scale(piece, step, 0.25))
            .AppendCallback(note)
            .Append(Tween::MoveX(piece, 2, 0.5))
            .OnComplete(note);
        Wait(5, step);
        EXPECT_THAT(passed, ElementsAre(QPointF(0, 0), QPointF(1, 1), QPointF(2, 1))) << step;
        EXPECT_DOUBLE_EQ(piece->scale(), step);
    }
}

TEST_F(Timing, TweensEaseLoopAndDie) {
    QQuickItem* piece = StartWith("Item {}");
    const Tween pulse =
        Tween::Scale(piece, 2, 1).Ease(QEasingCurve::Linear).Loops(Tween::Forever, Tween::LoopType::Yoyo);
    Tween::Fade(piece, 0, 2.5);
    Wait(1.25);
    // One second takes the scale from 1 to 2, and the next quarter second brings it back to 1.75.
    EXPECT_NEAR(piece->scale(), 1.75, 1e-6);
    // Half the time has passed but three quarters of the fade is done, as a quadratic ease-out
    // gives: 1 - 0.75 = 0.25.
    EXPECT_NEAR(piece->opacity(), 0.25, 1e-6);

    // Completing on kill takes the fade to its end value, while the endless pulse has no end and
    // stays where it was.
    Tween::KillAll(piece, true);
    Wait(1);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_NEAR(piece->scale(), 1.75, 1e-6);
    EXPECT_EQ(piece->opacity(), 0);
}

TEST_F(Timing, QmlAnimationsRunOnTheFrameClock) {
    QQuickItem* piece = StartWith("Item { NumberAnimation on x { from: 0; to: 100; duration: 100000 } }");
    Wait(50, 0.1);
    // The animation is linear by default and lasts 100 seconds, so 50 seconds cover half of the
    // range.
    EXPECT_NEAR(piece->x(), 50, 1);
}
