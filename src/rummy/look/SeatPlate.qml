import QtQuick
import QtQuick.Shapes
import Zerinth.Foundation

// A seated player, centred on a badge whose colour follows from the seat number. The player's own seat is `wide`: it
// has room for chips and points.
Item {
    id: seat

    property bool wide
    property int number: wide ? 0 : 1
    readonly property alias nameLabel: nameLabel
    readonly property alias chipsLabel: chipsLabel
    readonly property alias pointsLabel: pointsLabel
    readonly property alias actionLabel: actionLabel
    // Shown during the player's turn; its `fillAmount` runs from 1 to 0.
    readonly property alias ring: ring
    readonly property alias dealerMark: dealerMark
    readonly property alias crown: crown

    width: 116
    height: 116

    RoundedRect {
        id: plate
        x: seat.wide ? seat.width / 2 : (seat.width - width) / 2
        y: seat.wide ? 0 : seat.height + 2
        z: seat.wide ? 0 : 1
        width: seat.wide ? 440 : 290
        height: seat.wide ? seat.height : 50
        radius: seat.wide ? 30 : 25
        color: Theme.night
        border { width: ring.visible ? 5 : 3; color: ring.visible ? Theme.gold : Theme.outline }

        Label {
            id: nameLabel
            objectName: "name"
            x: seat.wide ? 86 : 14
            y: seat.wide ? 10 : 0
            width: parent.width - x - 14
            height: 50
            size: seat.wide ? Theme.small : Theme.tiny
            color: ring.visible ? Theme.gold : Theme.text
            centered: !seat.wide
        }
        Label { id: chipsLabel; objectName: "chips"; x: 86; y: 63; width: 190; height: 44; size: Theme.tiny; color: Theme.gold; fit: true }
        Label {
            id: pointsLabel
            objectName: "points"
            x: 268
            y: 60
            width: 150
            height: 44
            size: Theme.tiny
            horizontalAlignment: Text.AlignRight
            fit: true
        }
    }

    RoundedRect {
        id: badge

        readonly property var colors: [Theme.blue, Theme.red, Theme.purple, Theme.orange, Theme.green, Theme.amber]
        readonly property color face: colors[seat.number % colors.length]

        anchors.fill: parent
        radius: width / 2
        border { width: 5; color: Theme.paper }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(badge.face, 1.25) }
            GradientStop { position: 1; color: Qt.darker(badge.face, 1.3) }
        }

        Icon { anchors.centerIn: parent; name: "user"; size: 68 }
    }

    Shape {
        id: ring

        property real fillAmount: 1

        objectName: "turnRing"
        anchors { fill: parent; margins: -16 }
        visible: false
        // A graphics card leaves the edges jagged without this.
        layer { enabled: ring.visible && ring.GraphicsInfo.api !== GraphicsInfo.Software; samples: 4; smooth: true }

        ShapePath {
            strokeColor: Theme.night
            strokeWidth: 20
            fillColor: "transparent"

            PathAngleArc { centerX: 74; centerY: 74; radiusX: 64; radiusY: 64; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: ring.fillAmount > 0.5 ? Theme.success : ring.fillAmount > 0.25 ? Theme.gold : Theme.ludoRed
            strokeWidth: 14
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            // Whole degrees, so that most frames have nothing to redraw.
            PathAngleArc { centerX: 74; centerY: 74; radiusX: 64; radiusY: 64; startAngle: -90; sweepAngle: -Math.round(360 * ring.fillAmount) }
        }
    }

    RoundedRect {
        objectName: "lastAction"
        x: seat.wide ? -width - 24 : (seat.width - width) / 2
        y: seat.wide ? 0 : plate.y + plate.height + 4
        width: actionLabel.width + 36
        height: 42
        radius: 21
        color: Theme.paper
        opacity: actionLabel.text ? 1 : 0

        Label {
            id: actionLabel
            anchors.centerIn: parent
            size: Theme.tiny
            color: Theme.ink
        }
    }

    RoundedRect {
        id: dealerMark
        objectName: "dealer"
        x: -44
        y: 56
        width: 52
        height: 52
        radius: 26
        visible: false
        color: Theme.paper
        border { width: 5; color: Theme.red }

        Label { anchors.centerIn: parent; text: "D"; size: Theme.tiny; color: Theme.ink; heavy: true }
    }

    Picture {
        id: crown
        objectName: "crown"
        x: 52
        y: -30
        width: 96
        height: 72
        rotation: 26
        visible: false
        source: "qrc:/art/rummy/crown.svg"
    }
}
