import QtQuick
import Zerinth.Foundation

// A round button of the table's top corners, with its name below.
IconButton {
    id: button

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 6
        width: 140
        key: button.text
        size: Theme.tiny
        centered: true
        fit: true
    }
}
