import QtQuick
import Zerinth.Foundation

// The logo over a palace at night, with the pieces of both games before it. The ground lies at the item's lower edge.
Item {
    id: art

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
        // Thrown once: an endless animation would keep an idle screen repainting.
        Picture {
            x: 436
            width: 220
            height: 220
            source: "qrc:/art/signin/die.svg"

            NumberAnimation on y { from: -60; to: 110; duration: 900; easing.type: Easing.OutBounce }
            NumberAnimation on rotation { from: -300; to: 0; duration: 900; easing.type: Easing.OutCubic }
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (art.height - 440 - height) * 0.6 + 40
        width: 940
        height: 470
        scale: 1.1
        detail: 1.1
        source: "qrc:/art/signin/logo.svg"

        ResolutionwiseScaleChange { defaultAspectRation: Theme.tallAspect; defaultScale: 1.1 }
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
