import QtQuick
import Zerinth.Foundation

// A tick box with its text, which wraps.
Tappable {
    id: toggle

    property int size: Theme.small

    checkable: true
    implicitWidth: 700
    implicitHeight: Math.max(Theme.touch, label.height)

    SpriteToggle { image: tick; selectedSprite: Theme.icon("check", Theme.inkOnGold); normalSprite: "" }

    RoundedRect {
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 18
        color: toggle.checked ? Theme.gold : Theme.well
        border { width: 4; color: toggle.checked ? Theme.gold : Theme.textMuted }

        Picture { id: tick; anchors.centerIn: parent; width: 54; height: 54 }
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
