#pragma once

#include <QPointer>
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/frame_clock.h"

/// A coroutine on the frame clock. It runs at once up to its first wait, and never resumes after its owner is gone.
///
/// The owner is the first QObject among its arguments: `this` for a member of a QObject, or else a `QObject* owner`
/// parameter. Take other arguments by value. Dropping the handle leaves the routine running.
class Routine {
public:
    struct State;
    class promise_type;

    Routine() = default;

    void Stop();
    bool IsRunning() const;

    /// Waits for the routine to end.
    class Wait operator co_await() const;

private:
    explicit Routine(std::weak_ptr<State> state) : _state(std::move(state)) {}

    std::weak_ptr<State> _state;
};

class Routine::promise_type {
public:
    template <typename... Args>
    explicit promise_type(Args&... args) {
        static_assert((IsOwner<Args> || ...), "A routine needs a QObject that owns it");
        (Consider(args), ...);
    }

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

private:
    friend class Wait;

    template <typename T>
    static constexpr bool IsOwner = std::is_convertible_v<T&, QObject&> || std::is_convertible_v<T&, QObject*>;

    template <typename T>
    void Consider(T& argument) {
        if constexpr (std::is_convertible_v<T&, QObject&>) {
            if (!_owner) _owner = &argument;
        } else if constexpr (IsOwner<T>) {
            if (!_owner) _owner = argument;
        }
    }

    QObject* _owner = nullptr;
    // Held here while the routine runs, and by the clock while it waits.
    std::shared_ptr<State> _state;
};

class [[nodiscard]] Wait {
public:
    Wait(double seconds, std::function<bool()> until) : _seconds(seconds), _until(std::move(until)) {}

    bool await_ready() const { return _until && _until(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const;
    void await_resume() const {}

private:
    double _seconds;
    std::function<bool()> _until;
};

/// Game time, which stands still while the time scale is 0.
inline Wait Seconds(double seconds) { return {seconds, nullptr}; }
inline Wait NextFrame() { return Seconds(0); }
/// Tests the condition now and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {0, std::move(condition)}; }
