/*
 * Ties a coroutine's life to shared ownership of its State: the promise holds it while the routine
 * runs, the frame clock's callback while it waits. Handles hold only weak references, so they
 * never keep a routine alive.
 */
#include "engine/routine.h"

#include <QDebug>

struct Routine::State {
    ~State() {
        if (frame) frame.destroy();
    }

    std::coroutine_handle<promise_type> frame;
    QPointer<QObject> owner;
    TimedCall wakeUp;
};

void Routine::Stop() {
    if (const auto state = _state.lock()) {
        // Without an owner IsRunning is false at once; a routine that stops itself runs on to its
        // next wait, which ends it.
        state->owner = nullptr;
        state->wakeUp.Cancel();
    }
}

bool Routine::IsRunning() const {
    const auto state = _state.lock();
    return state && state->frame && state->owner;
}

Wait Routine::operator co_await() const {
    return Until([routine = *this] { return !routine.IsRunning(); });
}

Routine Routine::promise_type::get_return_object() {
    _state = std::make_shared<State>();
    _state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    _state->owner = _owner;
    return Routine(_state);
}

std::suspend_never Routine::promise_type::final_suspend() noexcept {
    // The frame frees itself after this, so ~State must not destroy it again.
    _state->frame = nullptr;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        qWarning() << "A routine failed:" << error.what();
    }
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
    // A stopped routine is destroyed with this last reference.
    const auto state = std::move(routine.promise()._state);
    if (!state->owner) return;

    const auto resume = [state, until = _until] {
        if (until && !until()) return;
        state->wakeUp.Cancel();
        // Handed back before resuming, because the next wait moves it out of the promise again.
        state->frame.promise()._state = state;
        state->frame.resume();
    };
    state->wakeUp =
        _until ? FrameClock::EveryFrame(state->owner, resume) : FrameClock::After(state->owner, _seconds, resume);
}
