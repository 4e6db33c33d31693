import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

// Lies over the middle of the table and leaves the winner's seat and the ways out in sight.
Item {
    anchors.fill: parent

    ResultManager { panel: panel; lastHandManager: list.manager }

    RoundedRect {
        id: panel
        objectName: "result"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(176, 922 - height)
        width: Math.min(parent.width - 24, 2200)
        height: Math.max(list.height + 108, 678)
        visible: false
        radius: 48
        color: Theme.surface
        border { width: 6; color: Theme.outline }

        PopupAnimation {}
        Blocker {}

        Label { x: 52; y: 12; height: 70; key: "Result"; size: Theme.large; color: Theme.gold; heavy: true }
        Label { x: parent.width - width - 52; y: 12; height: 70; key: "The next hand starts in a moment"; size: Theme.tiny; color: Theme.textMuted }
        ResultList { id: list; x: 24; y: 84 + (panel.height - 108 - height) / 2; width: parent.width - 48 }
    }
}
