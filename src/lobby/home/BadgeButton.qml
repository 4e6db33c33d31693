import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A picture from art/lobby above its name.
Tappable {
    id: button

    property string art

    Picture {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: name.top }
        source: `qrc:/art/lobby/${button.art}.svg`
    }
    Label {
        id: name
        anchors.bottom: parent.bottom
        width: parent.width
        height: 46
        key: button.text
        size: Theme.tiny + 2
        heavy: true
        centered: true
        fit: true
    }
}
