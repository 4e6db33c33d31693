import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A stake between its two steppers, above what follows from it. Children lie between the steppers.
ListRow {
    id: card

    default property alias stake: middle.data
    property StakePicker picker
    property string stakeName
    property string resultName
    readonly property alias plus: plus
    readonly property alias minus: minus
    readonly property alias result: result

    height: 392
    radius: 44
    color: Theme.surface
    data: [
        PopupAnimation {},
        Label { y: 20; width: card.width; height: 48; visible: card.picker.hasRow; key: card.stakeName; size: Theme.small; color: Theme.textMuted; centered: true },
        IconButton { id: minus; objectName: "minus"; x: 30; y: 66; width: 160; height: 160; enabled: false; iconName: "minus"; color: Theme.gold; onClicked: card.picker.OnAmountMinus() },
        IconButton { id: plus; objectName: "plus"; x: card.width - width - 30; y: 66; width: 160; height: 160; enabled: false; iconName: "plus"; color: Theme.gold; onClicked: card.picker.OnAmountPlus() },
        RoundedRect {
            anchors { left: minus.right; right: plus.left; margins: 16; verticalCenter: minus.verticalCenter }
            height: 140
            radius: 40
            color: Theme.night
            border { width: 4; color: Theme.outline }

            Row { id: middle; anchors.centerIn: parent; visible: card.picker.hasRow; height: parent.height; spacing: 18 }
        },
        Row {
            anchors { horizontalCenter: card.horizontalCenter; bottom: card.bottom; bottomMargin: 24 }
            visible: card.picker.hasRow
            height: 124
            spacing: 24

            Picture { width: 170; height: parent.height; source: "qrc:/art/lobby/prize.svg" }
            Label { height: parent.height; key: card.resultName; color: Theme.textMuted }
            // The prize shrinks only when its measured text is wider than its room: its text changes with the stake, and a
            // label that may shrink tries smaller sizes each time it is laid out before its width has followed. A button's
            // label may always shrink (`GameButton`): its text may be in any script, which its measure can miss by a
            // little. This one is only figures.
            Label { id: result; objectName: "result"; width: Math.min(measure.advanceWidth + 2, 460); height: parent.height; size: 80; color: Theme.gold; heavy: true; fit: measure.advanceWidth + 2 > 460 }
            TextMetrics { id: measure; text: result.text; font: result.font }
        }
    ]
}
