import QtQuick
import Zerinth.Foundation

// A tick box with its text, which wraps.
Tappable {
    id: toggle

    property int size: Theme.small

    checkable: true
    implicitWidth: 700
    implicitHeight: Math.max(Theme.touch, label.height)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 18
        color: toggle.checked ? Theme.gold : Theme.well
        border { width: 4; color: toggle.checked ? Theme.gold : Theme.textMuted }

        Icon { anchors.centerIn: parent; visible: toggle.checked; name: "check"; color: Theme.inkOnGold; size: 54 }
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 96
        width: toggle.width - x
        key: toggle.text
        size: toggle.size
        wrap: true
    }
}
