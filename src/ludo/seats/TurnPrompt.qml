import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

// Says whose turn it is, and what a player at this device has to tap.
RoundedRect {
    id: prompt

    // The seat whose turn it is, if any.
    property Seat seat
    readonly property bool canRoll: seat?.canRoll ?? false
    readonly property bool canPick: seat?.canPick ?? false

    component Line: Label { width: parent.width; size: Theme.body; color: Theme.gold; heavy: true; centered: true; fit: true }

    objectName: "prompt"
    width: 620
    height: 126
    visible: seat !== null
    radius: height / 2
    color: Theme.well
    border { width: 5; color: seat?.color ?? Theme.outline }

    RoundedRect {
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 66
        height: width
        radius: 33
        color: prompt.border.color
        border { width: 5; color: Theme.text }
    }
    Column {
        x: 110
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 70

        Label { width: parent.width; text: prompt.seat?.name ?? ""; size: Theme.small; centered: true }
        Line { visible: prompt.canRoll; key: "Tap the dice to roll" }
        Line { visible: prompt.canPick; key: "Tap a token to move" }
        Line { visible: !prompt.canRoll && !prompt.canPick; key: "is playing"; color: Theme.textMuted }
    }
}
