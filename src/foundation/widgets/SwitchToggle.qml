import QtQuick
import Zerinth.Foundation

// An icon, a text and an optional second line on the left, a sliding switch on the right.
Tappable {
    id: toggle

    property string iconName
    property string detail
    property int size: Theme.body

    checkable: true
    implicitWidth: 700
    implicitHeight: Theme.touch

    Icon { anchors.verticalCenter: parent.verticalCenter; name: toggle.iconName; color: Theme.gold }
    Column {
        x: toggle.iconName ? 92 : 0
        width: track.x - x - 16
        anchors.verticalCenter: parent.verticalCenter

        Label { width: parent.width; key: toggle.text; size: toggle.size; fit: true }
        Label { width: parent.width; visible: key !== ""; key: toggle.detail; size: Theme.tiny; color: Theme.textMuted; fit: true }
    }
    RoundedRect {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 140
        height: 78
        radius: 39
        color: toggle.checked ? Theme.ludoGreen : Theme.well
        border { width: 4; color: toggle.checked ? Theme.success : Theme.outline }

        RoundedRect {
            x: toggle.checked ? 71 : 9
            y: 9
            width: 60
            height: 60
            radius: 30
            color: toggle.checked ? Theme.text : Theme.textMuted

            Behavior on x { NumberAnimation { duration: 110 } }
        }
    }
}
