#include "foundation/profile/region_check.h"

#include "foundation/kit/ui_kit.h"

namespace {

// Longer than any web request may take, so that a check sent just before has had its answer.
constexpr double LongestWait = 35;

}  // namespace

Routine RegionCheck::WhenOpen(QObject* owner, bool forMoney, std::function<void()> play) {
    if (!forMoney) co_return play();
    if (_state == State::Pending) {
        Loading::Show("Loading..");
        const double giveUpAt = FrameClock::RealTime() + LongestWait;
        co_await Until([giveUpAt] { return _state != State::Pending || FrameClock::RealTime() >= giveUpAt; });
        Loading::Hide();
    }
    if (_state == State::Allowed || _state == State::Skipped) co_return play();
    // A refusal has an alert of its own, which ends the game.
    if (_state == State::Refused) co_return;

    AlertWithTwoButton::Show(
        "Alert",
        "We could not check that play for money is allowed where you are. Check your connection and try again.",
        {"Retry", "Cancel"}, [owner = QPointer(owner), play](const QString& button) {
            if (button != "Retry" || !owner) return;
            _state = State::Pending;
            if (_retry) _retry();
            WhenOpen(owner, true, play);
        });
}
