import QtQuick
import Zerinth.Foundation

// The logo over a palace at night, with the pieces of both games before it. The ground lies at the item's lower edge.
Item {
    id: art

    // A picture that drifts gently up and down.
    component Drifting: Picture {
        id: picture

        property int period: 2200

        transform: Translate {
            SequentialAnimation on y {
                loops: Animation.Infinite
                running: picture.visible

                NumberAnimation { to: -16; duration: picture.period; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: picture.period; easing.type: Easing.InOutSine }
            }
        }
    }

    Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -100 } width: 1120; height: 1600; source: "qrc:/art/signin/night.svg" }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 1120; height: 260; source: "qrc:/art/signin/lanterns.svg" }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 1080
        height: 440

        Picture { y: 40; width: 1080; height: 440; source: "qrc:/art/signin/board.svg" }
        Repeater {
            model: ["HEARTS_ACE", "SPADES_KING", "DIAMONDS_QUEEN"]

            Picture {
                x: 716 + index * 26
                y: 116 + index * 4
                width: 190
                height: 266
                detail: 1.5
                transformOrigin: Item.Bottom
                rotation: -13 + index * 18
                antialiasing: true
                source: `qrc:/art/cards/${modelData}.svg`
            }
        }
        Picture { y: 40; width: 1080; height: 440; source: "qrc:/art/signin/pieces.svg" }
        Drifting { x: 436; y: 110; width: 220; height: 220; source: "qrc:/art/signin/die.svg" }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (art.height - 440 - height) * 0.6 + 40
        width: 940
        height: 470
        source: "qrc:/art/signin/logo.svg"

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 368
            height: 72
            text: "LUDO  •  RUMMY"
            size: Theme.body
            font.letterSpacing: 5
            heavy: true
        }
    }
}
