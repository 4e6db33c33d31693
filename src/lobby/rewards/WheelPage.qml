import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    id: page

    // By sector. The server pays no other amounts.
    readonly property var prizes: [5, 20, 10, 50, 2, 25, 15, 100]

    objectName: "wheelPage"
    title: "Lucky Wheel"
    actions: CashPill { id: cash }

    SpinWheelController {
        id: controller
        wheel: wheel
        wheelRewards: page.prizes
        startSpinButton: spin
        onTicked: {
            flick.restart()
            bulbs.rotation += 360 / 24
        }
        onSpinComplete: coins => outcome.Await(coins)
    }
    SpinOutcome { id: outcome; coinsSource: pointer; coinsTarget: cash.coin }

    Item {
        id: machine

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: news.y / 2 }
        width: 1000
        height: 1220

        Picture { anchors.centerIn: rim; width: 540; height: 540; scale: 2.5; source: "qrc:/art/lobby/beams.svg" }
        Picture { y: 880; width: 1000; height: 340; source: "qrc:/art/lobby/wheel_stand.svg" }
        Picture {
            id: wheel
            objectName: "wheel"
            anchors.centerIn: rim
            width: 860
            height: 860
            source: "qrc:/art/lobby/wheel_face.svg"

            Repeater {
                model: page.prizes

                Item {
                    required property int index
                    required property int modelData

                    anchors.fill: parent
                    rotation: index * 45

                    Label {
                        objectName: "prize"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 56
                        text: `₹${parent.modelData}`
                        size: Theme.huge - 6
                        color: parent.modelData === Math.max(...page.prizes) ? Theme.inkOnGold : Theme.text
                        heavy: true
                    }
                }
            }
        }
        Picture { id: rim; y: 60; width: 1000; height: 1000; source: "qrc:/art/lobby/wheel_rim.svg" }
        Picture { id: bulbs; anchors.fill: rim; source: "qrc:/art/lobby/wheel_lights.svg" }
        Picture {
            id: pointer
            objectName: "pointer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 140
            height: 180
            source: "qrc:/art/lobby/wheel_pointer.svg"
            transform: Rotation { id: tilt; origin { x: 70; y: 62 } }

            NumberAnimation { id: flick; target: tilt; property: "angle"; from: 24; to: 0; duration: 200; easing.type: Easing.OutBack }
        }
    }

    RoundedRect {
        id: news

        objectName: "outcome"
        anchors { left: parent.left; right: parent.right; bottom: spinArea.top; bottomMargin: Theme.gap }
        height: 170
        radius: 44
        color: outcome.prize ? Theme.green : Theme.night
        border { width: 5; color: outcome.prize ? Theme.gold : outcome.refusal ? Theme.danger : Theme.outline }

        Label {
            anchors { fill: parent; margins: 24 }
            visible: !outcome.prize && !outcome.refusal
            key: outcome.spinsLeft === 0 ? "No prizes are left today."
                : spin.enabled ? "A few free spins a day. Try your luck!" : "Good luck!"
            size: Theme.large
            centered: true
            fit: true
        }
        Row {
            anchors.centerIn: parent
            visible: outcome.prize !== ""
            spacing: 24

            Label { height: news.height; key: "You won"; size: Theme.heading; heavy: true }
            Label { height: news.height; text: outcome.prize; size: Theme.huge; color: Theme.gold; heavy: true }
        }
        Column {
            anchors.centerIn: parent
            visible: outcome.refusal !== ""
            width: parent.width - 48

            Label { width: parent.width; key: outcome.refusalTitle; size: Theme.large; color: Theme.danger; heavy: true; centered: true }
            Label { width: parent.width; text: outcome.refusal; size: Theme.small; centered: true; fit: true }
        }
    }
    // The wheel turns the button off while it spins; it stays off while the claim waits and when no prize is left.
    Item {
        id: spinArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 170
        enabled: outcome.canSpin

        GameButton {
            id: spin
            objectName: "startSpin"
            anchors.fill: parent
            text: outcome.spinsLeft === 0 ? "Come back tomorrow" : "Spin"
            iconName: outcome.spinsLeft === 0 ? "" : "refresh"
            size: Theme.heading + 12
            onClicked: {
                outcome.Clear()
                controller.OnSpinButtonClick()
            }
        }
    }
}
