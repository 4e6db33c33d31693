#pragma once

#include <QObject>
#include <functional>

#include "engine/routine.h"

/// Whether the back end has allowed play for money where the device is. Such play stays closed until it has, except
/// where no position could be had at all, for which the check is skipped.
class RegionCheck {
public:
    enum class State { Pending, Failed, Allowed, Refused, Skipped };

    static State Current() { return _state; }
    static void Set(State state) { _state = state; }
    /// What sends the check again.
    static void SetRetry(std::function<void()> retry) { _retry = std::move(retry); }

    /// Runs `play` once play for money is open: at once, after a check that is still under way, or not at all, with a
    /// message and a way to check again. Play that costs nothing needs no check.
    static Routine WhenOpen(QObject* owner, bool forMoney, std::function<void()> play);

private:
    static inline State _state = State::Pending;
    static inline std::function<void()> _retry;
};
