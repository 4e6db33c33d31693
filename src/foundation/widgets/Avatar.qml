import QtQuick
import Zerinth.Foundation

// A player's round picture in a ring.
NetworkRawImage {
    id: avatar

    property color ring: Theme.gold

    width: 140
    height: width
    radius: width / 2
    placeholder: "qrc:/art/common/avatar.svg"

    RoundedRect {
        anchors { fill: parent; margins: -3 }
        radius: width / 2
        color: "transparent"
        border { color: avatar.ring; width: Math.max(5, avatar.width / 26) }
    }
}
