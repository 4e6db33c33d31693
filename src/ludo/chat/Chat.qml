import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

// The chat dialog, and the layer in which received emoji fly.
Item {
    readonly property alias dialog: dialog

    anchors.fill: parent

    EmojiManager {
        id: manager
        emojiPrefabs: ["smile", "laugh", "love", "cool", "wink", "stars", "wow", "think", "oops", "cry", "angry", "sleepy"]
        emojiContent: picker
        emojiSpawnPosition: flights
        inputMessage: input
        onMessageSend: dialog.visible = false
        onEmojiSend: dialog.visible = false

        emojiTemplate: Tappable {
            id: emoji
            width: 134
            height: width
            silent: true

            Art { anchors.centerIn: parent; width: 116; detail: 1.5; name: emoji.objectName && "emoji/" + emoji.objectName }
        }
        captionTemplate: RoundedRect {
            width: sender.width + 36
            height: 48
            radius: 24
            color: Theme.night

            Emoji { emojiText: sender }
            Label { id: sender; anchors.centerIn: parent; width: Math.min(implicitWidth, 170); size: Theme.tiny }
        }
    }

    Item { id: flights; objectName: "emojiFlights"; anchors.fill: parent }
    Dialog {
        id: dialog
        objectName: "chat"
        title: "Chat"

        Grid { id: picker; columns: 6; spacing: 10 }
        Row {
            spacing: 16

            Input {
                id: input
                objectName: "message"
                width: 714
                maximumLength: 60
                placeholderText: "Type a message"
                onAccepted: manager.SendMessage()
            }
            IconButton { objectName: "send"; iconName: "send"; color: Theme.gold; silent: true; onClicked: manager.SendMessage() }
        }
    }
}
