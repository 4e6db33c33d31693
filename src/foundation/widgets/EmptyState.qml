import QtQuick
import Zerinth.Foundation

// What a list shows when it has no rows, or, `failed`, when they could not be loaded, or, `loading`, while they load.
Column {
    id: empty

    property string iconName: "inbox"
    property string text
    property string hint
    property bool failed
    property bool loading

    width: Math.min(780, parent.width)
    spacing: 20

    RoundedRect {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 220
        radius: 110
        color: Theme.surfaceLight
        border { width: 5; color: Theme.outline }

        Icon { anchors.centerIn: parent; visible: !empty.loading; name: empty.failed ? "offline" : empty.iconName; color: Theme.gold; size: 120 }
        Spinner { anchors.centerIn: parent; visible: empty.loading }
    }
    Label { width: parent.width; key: empty.loading ? "Loading.." : empty.failed ? "This list could not be loaded" : empty.text; size: Theme.large; heavy: true; centered: true; wrap: true }
    Label { width: parent.width; visible: key !== ""; key: empty.loading ? "" : empty.failed ? "Please check your connection and try again." : empty.hint; size: Theme.small; color: Theme.textMuted; centered: true; wrap: true }
}
