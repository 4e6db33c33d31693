import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

// Covers a scene while the connection to the game server is retried. It is the scene's `noInternetPanel`.
Rectangle {
    objectName: "noInternet"
    anchors.fill: parent
    z: 900
    visible: false
    color: Theme.scrim

    BackHandler {}
    Blocker {}
    RoundedRect {
        anchors.centerIn: parent
        width: 820
        height: content.height + 120
        radius: 56
        color: Theme.surface
        border { width: 5; color: Theme.outline }

        PopupAnimation {}
        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 220

                Spinner { anchors.centerIn: parent; width: 220 }
                Picture {
                    id: sign
                    anchors.centerIn: parent
                    width: 96
                    height: 96

                    ImageAnimation {
                        rendererDelegate: sign
                        textureArray: [Theme.icon("offline", Theme.text), Theme.icon("offline", Theme.gold)]
                        animationSpeed: 0.15
                    }
                }
            }
            Label { width: parent.width; key: "Reconnecting.."; size: Theme.heading; heavy: true; centered: true }
            Label {
                width: parent.width
                key: "The connection dropped. You will be back as soon as it returns."
                color: Theme.textMuted
                size: Theme.small
                centered: true
                wrap: true
            }
        }
    }
}
