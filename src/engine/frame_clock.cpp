/*
 * Keeps two clocks, one scaled and one not, and a single list of calls that wait on either. Step
 * advances both clocks, runs what is due, then drops the finished calls. A null owner marks a call
 * as dead, whether it has run, was cancelled or outlived its owner.
 */
#include "engine/frame_clock.h"

#include <QPointer>
#include <vector>

struct TimedCall::State {
    QPointer<QObject> owner;
    // Points at gameTime or realTime: with a time scale of 0, game calls stand still while
    // real-time ones go on.
    const double* clock;
    double due;
    double interval;
    bool repeats;
    std::function<void()> call;
};

namespace {

// Sixty steps of 1/60 s must count as a second.
constexpr double Tolerance = 1e-6;

double gameTime = 0;
double realTime = 0;
double deltaTime = 0;
double timeScale = 1;
std::vector<std::shared_ptr<TimedCall::State>> calls;

TimedCall Schedule(QObject* owner, const double& clock, double seconds, bool repeats, std::function<void()> call) {
    Q_ASSERT(owner);
    calls.push_back(
        std::make_shared<TimedCall::State>(owner, &clock, clock + seconds, seconds, repeats, std::move(call)));
    return TimedCall(calls.back());
}

}  // namespace

void TimedCall::Cancel() {
    // The entry stays in the list until a Step sweeps it out, so a call may cancel itself while it
    // runs.
    if (const auto state = _state.lock()) state->owner = nullptr;
}

bool TimedCall::IsPending() const {
    const auto state = _state.lock();
    return state && state->owner;
}

namespace FrameClock {

double Time() { return gameTime; }
double DeltaTime() { return deltaTime; }
double RealTime() { return realTime; }
double TimeScale() { return timeScale; }
void SetTimeScale(double scale) { timeScale = scale; }

TimedCall After(QObject* owner, double seconds, std::function<void()> call) {
    return Schedule(owner, gameTime, seconds, false, std::move(call));
}

TimedCall Every(QObject* owner, double seconds, std::function<void()> call) {
    return Schedule(owner, gameTime, seconds, true, std::move(call));
}

TimedCall AfterRealTime(QObject* owner, double seconds, std::function<void()> call) {
    return Schedule(owner, realTime, seconds, false, std::move(call));
}

TimedCall EveryRealTime(QObject* owner, double seconds, std::function<void()> call) {
    return Schedule(owner, realTime, seconds, true, std::move(call));
}

TimedCall OnNextFrame(QObject* owner, std::function<void()> call) { return AfterRealTime(owner, 0, std::move(call)); }
TimedCall EveryFrame(QObject* owner, std::function<void()> call) { return EveryRealTime(owner, 0, std::move(call)); }

void Step(double seconds) {
    deltaTime = seconds * timeScale;
    gameTime += deltaTime;
    realTime += seconds;

    // The count is taken first, so a call added by a running one waits for the next step, even at
    // 0 seconds.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        TimedCall::State& state = *calls[i];
        if (!state.owner || *state.clock + Tolerance < state.due) continue;
        if (state.repeats) {
            // Runs at most once a step. With due and interval both 1, a clock of 1.01 gives 2, so
            // lateness does not add up; a clock of 3.5 gives 3.5, one run on the next step instead
            // of a burst.
            state.due = std::max(state.due + state.interval, *state.clock);
        } else {
            state.owner = nullptr;
        }
        state.call();
    }

    // Releasing a call runs the destructors of what it captured, which may schedule more.
    for (size_t i = 0; i < calls.size(); ++i) {
        // The slot is emptied before the call is destroyed, since the list may grow and move
        // meanwhile.
        if (!calls[i]->owner) std::exchange(calls[i], nullptr).reset();
    }
    std::erase(calls, nullptr);
}

}  // namespace FrameClock
