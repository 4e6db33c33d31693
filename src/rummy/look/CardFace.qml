import QtQuick
import Zerinth.Foundation

// One card. A `color` darker than white dims it and lifts it out of its row.
Item {
    id: card

    property alias source: image.source
    property color color: "white"
    property bool highlighted
    readonly property alias wildMark: wildMark
    readonly property real unit: width / 130
    readonly property real lift: color.r < 1 ? 22 * unit : 0

    implicitWidth: Theme.cardWidth
    implicitHeight: Theme.cardHeight

    Item {
        y: -card.lift
        width: card.width
        height: card.height

        Behavior on y { NumberAnimation { duration: 90 } }

        RoundedRect {
            x: card.highlighted ? -8 : -4
            y: card.highlighted ? -8 : 2
            width: parent.width - 2 * x
            height: parent.height + (card.highlighted ? 16 : 4)
            radius: 11 * card.unit - x
            color: card.highlighted ? Theme.cardHighlight : Theme.shadow
        }
        Picture { id: image; width: parent.width; height: parent.height; fillMode: Image.Stretch }
        Picture {
            id: wildMark
            objectName: "wildMark"
            x: 4 * card.unit
            y: card.height - height - 8 * card.unit
            width: 44 * card.unit
            height: width
            visible: false
            source: "qrc:/art/cards/wild.svg"
        }
        RoundedRect { anchors.fill: parent; radius: 11 * card.unit; color: "black"; opacity: (1 - card.color.r) * 0.7 }
    }
}
