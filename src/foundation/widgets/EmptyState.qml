import QtQuick
import Zerinth.Foundation

// What a list shows when it has no rows.
Column {
    id: empty

    property string iconName: "inbox"
    property string text
    property string hint

    width: Math.min(780, parent.width)
    spacing: 20

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 220
        radius: 110
        color: Theme.surfaceLight
        border { width: 5; color: Theme.outline }

        Icon { anchors.centerIn: parent; name: empty.iconName; color: Theme.gold; size: 120 }
    }
    Label { width: parent.width; key: empty.text; size: Theme.large; heavy: true; centered: true; wrap: true }
    Label { width: parent.width; visible: key !== ""; key: empty.hint; size: Theme.small; color: Theme.textMuted; centered: true; wrap: true }
}
