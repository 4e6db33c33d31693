import QtQuick
import Zerinth.Foundation

// A hand that keeps tapping the point where this item stands.
Item {
    id: pointer

    // From 0, with the finger drawn back, through the touch at 0.5, to 1.
    property real beat

    NumberAnimation on beat { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: pointer.visible }

    RoundedRect {
        anchors.centerIn: parent
        width: 130
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 10; color: Theme.gold }
        scale: pointer.beat
        opacity: pointer.beat < 0.5 ? 0 : 2 * (1 - pointer.beat)
    }
    Picture {
        x: -48
        y: 12 + 16 * Math.cos(2 * Math.PI * pointer.beat)
        width: 120
        height: 150
        source: "qrc:/art/rummy/pointer.svg"
    }
}
