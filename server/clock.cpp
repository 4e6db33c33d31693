#include "server/clock.h"

namespace Server {

namespace {

qint64 Microseconds(double seconds) { return qRound64(std::max(seconds, 0.0) * 1e6); }

}  // namespace

void Timer::Cancel() {
    if (const auto call = _call.lock()) call->owner = nullptr;
}

bool Timer::IsPending() const {
    const auto call = _call.lock();
    return call && call->owner;
}

Timer Clock::After(QObject* owner, double seconds, std::function<void()> call) {
    return Schedule(Microseconds(seconds), {owner, 0, std::move(call)});
}

Timer Clock::Every(QObject* owner, double seconds, std::function<void()> call) {
    Q_ASSERT(seconds > 0);
    return Schedule(Microseconds(seconds), {owner, Microseconds(seconds), std::move(call)});
}

Timer Clock::Schedule(qint64 delay, Timer::Call call) {
    Q_ASSERT(call.owner);
    Timer timer;
    timer._call = _calls.emplace(_now + delay, std::make_shared<Timer::Call>(std::move(call)))->second;
    return timer;
}

void Clock::Step(double seconds) {
    const qint64 end = _now + Microseconds(seconds);
    while (!_calls.empty() && _calls.begin()->first <= end) {
        _now = _calls.begin()->first;
        const auto call = std::move(_calls.extract(_calls.begin()).mapped());
        if (!call->owner) continue;
        if (call->interval > 0) {
            _calls.emplace(_now + call->interval, call);
        } else {
            call->owner = nullptr;
        }
        call->run();
    }
    _now = end;
}

}  // namespace Server
