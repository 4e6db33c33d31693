import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A picture above its name, or on a wide tile beside it.
Tappable {
    id: tile

    property color color
    property string art
    property bool wide

    height: parent.height
    background: Raised {
        color: tile.color
        radius: 40
        depth: 14
        down: tile.down

        Spotlight {
            x: 10
            y: 8
            width: tile.wide ? parent.width * 0.44 : parent.width - 2 * x
            height: parent.height - (tile.wide ? 2 * y : 84)
            art: tile.art
        }
        RoundedRect {
            anchors { fill: name; leftMargin: -8; rightMargin: -8 }
            visible: !tile.wide
            radius: 30
            color: Qt.darker(tile.color, 1.7)
        }
        Label {
            id: name
            x: tile.wide ? parent.width * 0.47 : 20
            y: tile.wide ? 0 : parent.height - height - 12
            width: parent.width - x - 20
            height: tile.wide ? parent.height : 62
            key: tile.text
            size: tile.wide ? Theme.body : Theme.small + 2
            heavy: true
            centered: !tile.wide
            wrap: tile.wide
            fit: !tile.wide
        }
    }
}
