import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

// A player's plate, beside the yard in the corner `place`: 0 is bottom left, and the others follow clockwise.
Item {
    id: seat

    required property int place
    required property LudoBoard board
    readonly property alias view: view
    readonly property bool onLeft: place < 2
    readonly property bool onTop: place === 1 || place === 2
    readonly property color color: Theme["ludo" + view.colorName]
    readonly property string name: nameLabel.text
    readonly property bool hasTurn: ring.visible
    readonly property bool canRoll: dice.enabled
    readonly property bool canPick: token0.movable || token1.movable || token2.movable || token3.movable

    // The x of something that lies this far from the screen's edge.
    function fromEdge(distance: real, itemWidth: real): real {
        return onLeft ? distance : width - distance - itemWidth
    }

    component Dot: RoundedRect { objectName: "timeoutDot"; width: 22; height: width; radius: 11; border { width: 2; color: Theme.textMuted } }

    objectName: "seat" + place
    x: onLeft ? board.x : board.x + board.width - width
    y: onTop ? board.y - height - 18 : board.y + board.height + 28
    width: 502
    height: 172

    LudoPlayerViewHolder {
        id: view
        userName: nameLabel
        playerChips: chips
        playerOverlay: emptyYard
        textTimer: timer
        diceView: dice.view
        timeoutIndicatorView: dots
        turnHighlightIndicator: ring
        tokenViews: [token0.view, token1.view, token2.view, token3.view]
        profilePicImage: avatar
        messagePopup: bubble
        playerLeftIndicator: leftSign
        canvasGroup: plate
    }

    Item {
        id: yard
        parent: seat.board.yards
        x: seat.onLeft ? 0 : 9 * seat.board.cell
        y: seat.onTop ? 0 : 9 * seat.board.cell
        width: 6 * seat.board.cell
        height: width

        RoundedRect { anchors { fill: parent; margins: 3 } visible: seat.hasTurn; radius: 32; color: "transparent"; border { width: 14; color: Theme.ink } }
        RoundedRect { anchors { fill: parent; margins: 6 } visible: seat.hasTurn; radius: 29; color: "transparent"; border { width: 8; color: Theme.text } }
        RoundedRect { id: emptyYard; anchors { fill: parent; margins: 3 } visible: false; radius: 32; color: Qt.alpha(Theme.night, 0.45) }
    }
    TokenPiece { id: token0; parent: seat.board.tokens; yard: yard; tokenId: 0 }
    TokenPiece { id: token1; parent: seat.board.tokens; yard: yard; tokenId: 1 }
    TokenPiece { id: token2; parent: seat.board.tokens; yard: yard; tokenId: 2 }
    TokenPiece { id: token3; parent: seat.board.tokens; yard: yard; tokenId: 3 }

    RoundedRect {
        id: leftSign
        anchors.fill: parent
        visible: false
        radius: 44
        color: Qt.alpha(Theme.night, 0.5)

        Label { anchors { fill: parent; margins: 24 } key: "Left the table"; size: Theme.small; color: Theme.textMuted; centered: true; fit: true }
    }
    RoundedRect {
        id: plate
        anchors.fill: parent
        opacity: 0
        radius: 44
        color: seat.hasTurn ? Theme.surfaceLight : Theme.well
        border { width: seat.hasTurn ? 7 : 3; color: seat.hasTurn ? seat.color : Theme.surfaceLight }

        Avatar {
            id: avatar
            x: seat.fromEdge(22, width)
            anchors.verticalCenter: parent.verticalCenter
            width: 116
            ring: seat.color
            placeholder: view.isRobot ? "qrc:/art/ludo/avatars/robot.svg" : "qrc:/art/common/avatar.svg"
        }
        Picture {
            id: ring
            objectName: "turnRing"
            anchors.centerIn: avatar
            width: 160
            height: width
            visible: false

            SequentialAnimation on scale {
                running: ring.visible
                loops: 3

                NumberAnimation { to: 1.08; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
            }
        }
        Item {
            x: seat.fromEdge(98, 60)
            y: 112
            visible: seat.hasTurn

            Label {
                id: timer
                objectName: "turnTimer"
                width: 60
                height: width
                size: 34
                color: Theme.inkOnGold
                heavy: true
                centered: true

                RoundedRect { anchors.fill: parent; z: -1; radius: 30; color: Theme.gold; border { width: 3; color: Theme.night } }
            }
        }
        Column {
            x: seat.fromEdge(158, width)
            anchors.verticalCenter: parent.verticalCenter
            width: 178

            Label {
                id: nameLabel
                objectName: "name"
                width: parent.width
                height: 66
                size: 32
                minimumPixelSize: 26
                fontSizeMode: Text.Fit
                wrapMode: Text.WordWrap
                lineHeight: 0.88
                heavy: true
                centered: true
            }
            Label { id: chips; objectName: "chips"; anchors.horizontalCenter: parent.horizontalCenter; height: 42; size: Theme.tiny; color: Theme.gold }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                TimeoutIndicatorView { id: dots; indicatorImages: [dot0, dot1, dot2] }
                Dot { id: dot0 }
                Dot { id: dot1 }
                Dot { id: dot2 }
            }
        }
        Dice { id: dice; x: seat.fromEdge(seat.width - width - 12, width); anchors.verticalCenter: parent.verticalCenter; color: seat.color }
        Art {
            id: pointer

            property real bob

            anchors.horizontalCenter: dice.horizontalCenter
            y: seat.onTop ? -height + 6 - bob : seat.height - 6 + bob
            width: 80
            rotation: seat.onTop ? -90 : 90
            visible: seat.canRoll
            name: "pointer"

            // It comes to rest, so that a table left waiting is not redrawn for ever.
            SequentialAnimation on bob {
                running: pointer.visible
                loops: 20

                NumberAnimation { to: 16; duration: 350; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 350; easing.type: Easing.InQuad }
            }
        }
    }

    // It opens away from the board, so that it never hides a token.
    RoundedRect {
        id: bubble
        objectName: "bubble"
        x: seat.fromEdge(0, width)
        y: seat.onTop ? -height - 12 : seat.height + 12
        width: Math.max(170, message.contentWidth + 56)
        height: message.height + 32
        visible: false
        radius: 32
        color: Theme.paper

        PopupAnimation {}
        Rectangle {
            x: seat.onLeft ? 64 : bubble.width - 96
            y: (seat.onTop ? bubble.height : 0) - 16
            width: 32
            height: width
            rotation: 45
            color: bubble.color
        }
        Label { id: message; objectName: "Text"; x: 28; y: 16; width: seat.width - 56; size: Theme.small; color: Theme.ink; maximumLineCount: 4; wrap: true }
    }
}
