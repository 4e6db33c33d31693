import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

Tappable {
    id: dice

    property color color
    readonly property alias view: view
    readonly property var faces: [1, 2, 3, 4, 5, 6].map(face => `qrc:/art/ludo/dice/${face}.svg`)

    objectName: "dice"
    width: 148
    height: width
    enabled: false
    silent: true
    onClicked: view.RollDice()

    DiceView {
        id: view
        diceAnimator: tumbler
        dicePlaceholderSprites: dice.faces
        diceImage: face
        diceBackground: tray
        goodDiceIndicator: glow
        diceActiveIndicator: shade
    }

    RoundedRect {
        id: tray
        anchors.fill: parent
        radius: 32
        color: dice.enabled ? Theme.gold : Theme.well
        border { width: 5; color: dice.enabled ? Theme.text : dice.color }
    }
    Art { id: glow; anchors.centerIn: parent; width: 320; visible: false; name: "dice/glow" }
    Picture { id: face; anchors.centerIn: parent; width: 116; height: width; detail: 1.3; source: "qrc:/art/ludo/dice/blank.svg" }
    Item {
        id: tumbler

        property bool rolling

        anchors.fill: face
        visible: rolling

        Art {
            anchors.fill: parent
            name: "dice/" + [3, 5, 2, 6, 4, 1, 3][Math.floor(rotation / 60)]

            NumberAnimation on rotation { from: 0; to: 360; duration: 450; loops: Animation.Infinite; running: tumbler.rolling }
        }
    }
    RoundedRect { id: shade; anchors.fill: parent; radius: 32; color: Qt.alpha(Theme.night, 0.6) }
}
