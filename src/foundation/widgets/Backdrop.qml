import QtQuick
import Zerinth.Foundation

// The indigo ground of a portrait screen.
Item {
    anchors.fill: parent
    clip: true

    Picture {
        width: parent.width
        height: Math.max(parent.height, width * 2400 / 1080)
        fillMode: Image.Stretch
        source: "qrc:/art/common/backdrop.svg"
    }
}
