import QtQuick
import Zerinth.Foundation

// A round button with an icon. Its face is a little smaller than the area that takes taps.
Tappable {
    id: button

    property color color: Theme.purple
    property string iconName

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Raised {
        anchors { fill: parent; margins: 6; leftMargin: 10; rightMargin: 10 }
        color: button.enabled ? button.color : Theme.inactive
        radius: width / 2
        depth: 8
        down: button.down

        Icon {
            anchors.centerIn: parent
            name: button.iconName
            color: button.enabled ? Theme.textOn(button.color) : Theme.textMuted
            size: button.width * 0.48
        }
    }
}
