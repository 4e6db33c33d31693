/*
 * Chooses the panels for offline or online play, tells QML when the entry fee is at stake, and
 * writes the room fee and the clock into labels. Each class registers as a listener in Start, on a
 * new entity, and does the rest of its work when a value arrives.
 */
#include "ludo/seats/ui_ludo.h"

#include <QTime>

#include "engine/widgets.h"
#include "foundation/helpers/format.h"

namespace {
LudoEntity* NewListenerEntity() { return Contexts::sharedInstance().ludo.CreateEntity(); }
}  // namespace

void UILudo::Start() {
    if (GameData::Offline) {
        for (QQuickItem* panel : hideOfflinePanels) panel->setVisible(false);
        for (QQuickItem* panel : showOfflinePanels) panel->setVisible(true);
    } else if (!GameData::Reconnect) {
        // A player who reconnects is not shown the private room panel.
        Q_EMIT showPrivateRoomPanel();
    }
    NewListenerEntity()->AddLudoAnyGameStateListener(this);
    NewListenerEntity()->AddLudoAnyRoomBootListener(this);
}

void UILudo::OnAnyGameState(LudoEntity*, const QString& value) {
    // After a stall several states arrive in one frame, and only the last is heard.
    if (QStringList{"CountDown", "CollectBootAmount", "Running", "Result"}.contains(value)) {
        Q_EMIT hidePrivateRoomPanel();
    }
    _gameState = value;
    WeighTheStake();
}

void UILudo::OnAnyRoomBoot(LudoEntity*, int value) {
    _boot = value;
    // The fee and the state may arrive in either order, so each of them triggers the sum again.
    WeighTheStake();
}

void UILudo::WeighTheStake() {
    // The server takes the fees as the count-down ends, and settles the pot before the result.
    const bool inPlay = QStringList{"Start", "CollectBootAmount", "Running"}.contains(_gameState);
    const bool atRisk = !GameData::Offline && _boot > 0 && inPlay;
    // The exchange stores the new answer and returns the old, so the signal goes out only on a
    // change: going from Start to Running with a fee of 50 emits nothing.
    if (std::exchange(_stakeAtRisk, atRisk) != atRisk) Q_EMIT stakeAtRiskChanged();
}

void RoomBootTextBinder::Start() {
    _amountText = item();
    NewListenerEntity()->AddLudoAnyRoomBootListener(this);
}

void RoomBootTextBinder::OnAnyRoomBoot(LudoEntity*, int value) {
    SetText(_amountText, Format("Room Fee: ₹{0:N00}", value));
}

void TimeTextBinder::Start() {
    _amountText = item();
    NewListenerEntity()->AddLudoAnyTimeListener(this);
}

void TimeTextBinder::OnAnyTime(LudoEntity*, int value) {
    // 125 seconds become 02:05, and a negative value shows as 00:00.
    SetText(_amountText, Format(textFormat, QTime(0, 0).addSecs(std::max(value, 0)).toString("mm:ss")));
}
