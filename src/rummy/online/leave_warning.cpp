#include "rummy/online/leave_warning.h"

#include "rummy/online/rummy_context_extensions.h"

namespace Rummy {

QString LeaveWarning::message() const {
    return _costsADrop ? "Leaving during a hand counts as a drop." : "You are not in a hand, so leaving costs nothing.";
}

bool LeaveWarning::Confirm() {
    const bool warned = _costsADrop;
    Refresh();
    return warned || !_costsADrop;
}

void LeaveWarning::Refresh() {
    const bool costsADrop = IsInHand(Table());
    if (costsADrop == _costsADrop) return;
    _costsADrop = costsADrop;
    Q_EMIT changed();
}

}  // namespace Rummy
