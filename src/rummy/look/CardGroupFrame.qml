import QtQuick
import Zerinth.Foundation

// One group in a HandLayout: its cards, and a label below them that shrinks to a stripe while it has no text.
Item {
    readonly property alias cards: cards
    readonly property alias labelBackground: background
    readonly property alias labelText: label

    Item { id: cards; objectName: "Cards"; anchors.fill: parent }

    Item {
        objectName: "Label"
        y: parent.height + 10
        width: parent.width

        RoundedRect {
            id: background
            objectName: "Label"
            width: parent.width
            height: label.text ? 46 : 16
            radius: height / 2
            color: Theme.inactive
            border { width: 2; color: Qt.lighter(background.color, 1.9) }

            Label {
                id: label
                objectName: "meld"
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                size: Theme.tiny
                heavy: true
                centered: true
                fit: true
            }
        }
    }
}
