import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A picture from art/lobby with beams of light behind it.
Item {
    id: spotlight

    property string art
    // How far the picture reaches past the top and the bottom.
    property real overhang

    Picture { anchors { fill: parent; margins: -12 } fillMode: Image.Stretch; source: "qrc:/art/lobby/beams.svg" }
    Picture {
        anchors { fill: parent; topMargin: -spotlight.overhang; bottomMargin: -spotlight.overhang / 3 }
        source: `qrc:/art/lobby/${spotlight.art}.svg`
    }
}
