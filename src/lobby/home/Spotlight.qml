import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A picture from art/lobby with beams of light behind it, which end at the item's edges.
Item {
    id: spotlight

    property string art
    // How far the picture reaches past the top and the bottom.
    property real overhang

    Item {
        anchors.fill: parent
        clip: true

        Picture { anchors.centerIn: parent; width: parent.width * 1.1; height: width; source: "qrc:/art/lobby/beams.svg" }
    }
    Picture {
        anchors { fill: parent; topMargin: -spotlight.overhang; bottomMargin: -spotlight.overhang / 3 }
        source: `qrc:/art/lobby/${spotlight.art}.svg`
    }
}
