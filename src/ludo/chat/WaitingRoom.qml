import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Ludo
import Zerinth.Table

// Who has joined so far. A private table also has its code, the invitations and the start button.
Page {
    id: page

    required property bool privateRoom
    required property UIWaitPrivateRoom room
    readonly property var seats: [seat0, seat1, seat2, seat3]
    readonly property alias startButton: start

    component WaitingSeat: ListRow {
        id: card

        required property bool invites
        required property UIWaitPrivateRoom room

        objectName: "waitingSeat"
        width: 440
        height: invites ? 460 : 360
        visible: false
        color: name.text ? Theme.surfaceLight : Theme.well

        UIWaitPrivateRoomPlayer {
            playerNameText: name
            imgProfilePic: avatar
            buttonsPanel: buttons
            addWhatsAppButton: whatsApp
            addFacebookButton: facebook
            room: card.room
        }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: 10 }
            width: parent.width - 48
            spacing: 28

            Avatar {
                id: avatar
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170
                ring: name.text ? Theme.gold : Theme.outline

                Spinner { anchors.centerIn: parent; width: 222; visible: !name.text }
            }
            Label { id: name; width: parent.width; visible: text !== ""; heavy: true; centered: true; fit: true }
            Label { width: parent.width; visible: !name.visible; key: "Waiting.."; color: Theme.textMuted; centered: true }
            Item {
                width: parent.width
                height: Theme.touch
                visible: card.invites && !name.text

                Row {
                    id: buttons
                    anchors.centerIn: parent
                    spacing: 20

                    IconButton { id: whatsApp; objectName: "inviteWhatsApp"; iconName: "chat"; color: Theme.green; silent: true }
                    IconButton { id: facebook; objectName: "inviteFacebook"; iconName: "users"; color: Theme.blue; silent: true }
                }
            }
        }
    }

    objectName: "waitingRoom"
    title: "Waiting for players"
    hidesItself: false

    overlays: LazyPanel {
        id: friends

        FriendsDialog { onInvite: page.room.OnShareFacebookButtonClick() }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: 908
        spacing: Theme.gap

        Art { anchors.horizontalCenter: parent.horizontalCenter; width: 220; visible: !page.privateRoom; name: "pot" }
        ListRow {
            height: 220
            visible: page.privateRoom
            color: Theme.well

            Label { y: 22; width: parent.width; key: "Share this code with your friends"; size: Theme.small; color: Theme.textMuted; centered: true }
            Label {
                objectName: "privateCode"
                y: 76
                width: parent.width
                size: Theme.huge
                color: Theme.gold
                font.letterSpacing: 10
                heavy: true
                centered: true

                HandIdTextBinder { isLudo: true; textFormat: "{0}" }
            }
        }
        Label { width: parent.width; size: Theme.large; heavy: true; centered: true; RoomBootTextBinder {} }
        Grid {
            columns: 2
            spacing: Theme.gap

            WaitingSeat { id: seat0; invites: page.privateRoom; room: page.room }
            WaitingSeat { id: seat1; invites: page.privateRoom; room: page.room }
            WaitingSeat { id: seat2; invites: page.privateRoom; room: page.room }
            WaitingSeat { id: seat3; invites: page.privateRoom; room: page.room }
        }
        Row {
            visible: page.privateRoom
            topPadding: 12
            spacing: Theme.gap

            GameButton { width: 440; text: "Friends"; iconName: "users"; color: Theme.blue; onClicked: friends.Open() }
            GameButton { id: start; width: 440; text: "Start Game"; iconName: "play"; onClicked: page.room.OnStartGameClick() }
        }
        Label {
            width: parent.width
            visible: !page.privateRoom
            key: "The game starts as soon as the table is full."
            size: Theme.small
            color: Theme.textMuted
            centered: true
            wrap: true
        }
    }
}
