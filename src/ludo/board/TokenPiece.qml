import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Ludo

// A token is one square large; its figure stands on that square and reaches above it.
Item {
    id: token

    required property Item yard
    required property int tokenId
    readonly property alias view: view
    readonly property bool movable: button.enabled

    x: yard.x + (tokenId % 2 ? 3.5 : 1.5) * width
    y: yard.y + (tokenId < 2 ? 1.8 : 3.8) * width
    z: movable ? 1 : 0
    width: yard.width / 6
    height: width
    scale: 0.8
    opacity: 0

    TokenView { id: view; canvasGroup: token; button: button }

    Art { anchors { centerIn: parent; verticalCenterOffset: -12 } width: 144; visible: token.movable; name: "halo" }
    Picture {
        id: figure
        anchors { centerIn: parent; verticalCenterOffset: -27 }
        width: 136
        height: width

        SpriteAtlasAnimator { id: animator }
    }
    // A seat's first token has the frames drawn in the background and keeps them, so that none is drawn in mid-move.
    Repeater {
        model: token.tokenId === 0 ? animator.laterFrames : []

        LazyImage {
            required property url modelData

            visible: false
            ahead: true
            asynchronous: true
            fillMode: figure.fillMode
            sourceSize: figure.sourceSize
            source: modelData
        }
    }
    Tappable {
        id: button
        objectName: "token"
        anchors { centerIn: parent; verticalCenterOffset: -12 }
        width: Theme.touch / 0.8
        height: width
        enabled: false
        silent: true
        containmentMask: view
    }
}
