import QtQuick
import Zerinth.Foundation

// One line between the piles and the hand. It turns gold when the player has to act.
RoundedRect {
    id: bar

    property bool urgent
    readonly property alias label: label

    width: label.width + 72
    height: 62
    radius: 24
    color: urgent ? Theme.gold : Qt.alpha(Theme.night, 0.7)

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.small
        color: bar.urgent ? Theme.inkOnGold : Theme.text
        heavy: bar.urgent
    }
}
