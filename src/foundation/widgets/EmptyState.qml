import QtQuick
import Zerinth.Foundation

// What a list shows when it has no rows, or, `failed`, when they could not be loaded.
Column {
    id: empty

    property string iconName: "inbox"
    property string text
    property string hint
    property bool failed

    width: Math.min(780, parent.width)
    spacing: 20

    RoundedRect {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 220
        radius: 110
        color: Theme.surfaceLight
        border { width: 5; color: Theme.outline }

        Icon { anchors.centerIn: parent; name: empty.failed ? "offline" : empty.iconName; color: Theme.gold; size: 120 }
    }
    Label { width: parent.width; key: empty.failed ? "This list could not be loaded" : empty.text; size: Theme.large; heavy: true; centered: true; wrap: true }
    Label { width: parent.width; visible: key !== ""; key: empty.failed ? "Please check your connection and try again." : empty.hint; size: Theme.small; color: Theme.textMuted; centered: true; wrap: true }
}
