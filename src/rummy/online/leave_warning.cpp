#include "rummy/online/leave_warning.h"

#include "rummy/online/rummy_context_extensions.h"

namespace Rummy {

QString LeaveWarning::message() const {
    switch (_cost) {
        case Cost::Nothing:
            return "You are not in a hand, so leaving costs nothing.";
        case Cost::Drop:
            return "Leaving during a hand counts as a drop.";
        case Cost::Declaration:
            return "Leaving now declares your cards as they are.";
    }
    return {};
}

bool LeaveWarning::Confirm() {
    const Cost shown = _cost;
    Refresh();
    return _cost == shown || _cost == Cost::Nothing;
}

void LeaveWarning::Refresh() {
    RummyContext& table = Table();
    // Once a show is under way, whether the player's own or another's, the hand is laid down as it lies.
    const bool showing = IsGameState(table, u"Declaring") || IsMyTurnArrangeCards(table);
    const Cost cost = !IsInHand(table) ? Cost::Nothing : showing ? Cost::Declaration : Cost::Drop;
    if (cost == _cost) return;
    _cost = cost;
    Q_EMIT changed();
}

}  // namespace Rummy
