#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <functional>
#include <map>
#include <memory>

namespace Server {

/// A scheduled call. Dropping the handle leaves the call scheduled.
class Timer {
public:
    void Cancel();
    bool IsPending() const;

private:
    friend class Clock;
    struct Call {
        QPointer<QObject> owner;
        qint64 interval;
        std::function<void()> run;
    };
    std::weak_ptr<Call> _call;
};

/// The server's time and luck. Time moves only when stepped: by a real timer in the program, by hand in tests.
class Clock {
public:
    /// Seconds since the clock was made.
    double Seconds() const { return _now / 1e6; }
    /// The calendar time: when the clock was made, plus all steps.
    qint64 UnixMilliseconds() const { return _epoch + _now / 1000; }
    QDateTime Now() const { return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds()); }

    /// A call is dropped once its owner is gone.
    Timer After(QObject* owner, double seconds, std::function<void()> call);
    Timer Every(QObject* owner, double seconds, std::function<void()> call);

    /// Runs the calls that fall due, each at its own time, so one long step equals many short ones.
    void Step(double seconds);

    /// For dice, cards and prizes; tests seed it. Secrets use QRandomGenerator::system().
    QRandomGenerator& Random() { return _random; }

private:
    Timer Schedule(qint64 delay, Timer::Call call);

    qint64 _epoch = QDateTime::currentMSecsSinceEpoch();
    /// In microseconds.
    qint64 _now = 0;
    std::multimap<qint64, std::shared_ptr<Timer::Call>> _calls;
    QRandomGenerator _random = QRandomGenerator::securelySeeded();
};

}  // namespace Server
