import QtQuick
import Zerinth.Foundation

// A round button of the table's top corners, with its name below.
IconButton {
    id: button

    RoundedRect {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 10
        width: 136
        height: 42
        radius: 21
        color: Theme.night

        Label { x: 8; width: parent.width - 16; height: parent.height; key: button.text; size: Theme.tiny; centered: true; fit: true }
    }
}
