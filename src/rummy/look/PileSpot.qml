import QtQuick
import Zerinth.Foundation

// A marked place for cards on the felt, with a caption. It glows while it invites a tap or a drop.
Item {
    id: spot

    property string caption
    property bool glowing

    width: Theme.cardWidth
    height: Theme.cardHeight

    RoundedRect {
        anchors { fill: parent; margins: -16 }
        radius: 28
        color: spot.glowing ? Qt.alpha(Theme.gold, 0.4) : Theme.shadow
        border { width: spot.glowing ? 6 : 3; color: spot.glowing ? Theme.gold : Theme.feltLine }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 18
        width: 210
        key: spot.caption
        size: Theme.tiny
        heavy: true
        centered: true
        fit: true
    }
}
