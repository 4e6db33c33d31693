#pragma once

#include <QObject>
#include <functional>
#include <memory>

/// A scheduled call. Dropping the handle leaves the call scheduled.
class TimedCall {
public:
    struct State;

    TimedCall() = default;
    explicit TimedCall(std::weak_ptr<State> state) : _state(std::move(state)) {}

    void Cancel();
    bool IsPending() const;

private:
    std::weak_ptr<State> _state;
};

/// The one clock behind routines, tweens and time-outs. It moves only when stepped: by the stage each frame, or by a
/// test. A call is dropped once its owner is gone, and never runs in the step that scheduled it.
namespace FrameClock {

/// Game time in seconds, which follows the time scale.
double Time();
double DeltaTime();
/// Seconds that ignore the time scale, for the network.
double RealTime();

double TimeScale();
void SetTimeScale(double scale);

TimedCall After(QObject* owner, double seconds, std::function<void()> call);
TimedCall Every(QObject* owner, double seconds, std::function<void()> call);
TimedCall AfterRealTime(QObject* owner, double seconds, std::function<void()> call);
TimedCall EveryRealTime(QObject* owner, double seconds, std::function<void()> call);
TimedCall OnNextFrame(QObject* owner, std::function<void()> call);
TimedCall EveryFrame(QObject* owner, std::function<void()> call);

/// Moves time on and runs the calls that fall due, in the order in which they were scheduled.
void Step(double seconds);

}  // namespace FrameClock
