import QtQuick
import Zerinth.Foundation
import Zerinth.Network

// Four bars that follow the lag to the game server. It scales with its height.
RoundedRect {
    id: widget

    component Bar: RoundedRect {
        required property int step
        readonly property real unit: parent.height / 100

        objectName: "signalBar"
        x: (20 + step * 20) * unit
        y: 78 * unit - height
        width: 14 * unit
        height: (20 + step * 12) * unit
        radius: 5 * unit
        color: Theme.textMuted
    }

    objectName: "signalBars"
    width: height * 1.14
    height: 72
    radius: height * 0.3
    color: Theme.night

    NetworkStrengthIndicator {
        strengthBars: [first, second, third, fourth]
        bestLag: 80
        mediumLag: 200
        poorLag: 400
        veryPoorLag: 800
        showToastAtLag: 1500
        disableColor: Theme.inactive
    }
    Bar { id: first; step: 0 }
    Bar { id: second; step: 1 }
    Bar { id: third; step: 2 }
    Bar { id: fourth; step: 3 }
}
