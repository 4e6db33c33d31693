import QtQuick
import Zerinth.Foundation

// The raised face of a button or tile: a darker lower edge, and a top that sinks when pressed. Children ride on the top.
Item {
    id: raised

    default property alias content: top.data
    property color color: Theme.purple
    property real radius: Theme.radius
    property real depth: 12
    property bool down

    RoundedRect {
        y: raised.depth
        width: raised.width
        height: top.height
        radius: raised.radius
        color: Qt.darker(raised.color, 1.65)
    }
    RoundedRect {
        id: top
        y: raised.down ? raised.depth * 0.75 : 0
        width: raised.width
        height: raised.height - raised.depth
        radius: raised.radius
        border { width: 3; color: Qt.lighter(raised.color, 1.3) }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(raised.color, 1.28) }
            GradientStop { position: 0.4; color: raised.color }
            GradientStop { position: 1; color: Qt.darker(raised.color, 1.1) }
        }
    }
}
