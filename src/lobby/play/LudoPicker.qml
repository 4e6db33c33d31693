import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Item {
    id: root

    property alias tableDialog: picker.joinOwnRoomUI

    signal waitingListClicked

    anchors.fill: parent

    UIPlayOnline {
        id: picker
        canvas: page
        entryAmountTxt: fee
        offerAmountTxt: offer
        winAmountTxt: card.result
        redLine: strike
        buttonPlus: card.plus
        buttonMinus: card.minus
        detailObj: card
        buttonWaitingRoom: waitingList
        blueToggle: colors.blueToggle
        noTables: noTables
    }

    SetupPage {
        id: page
        objectName: "ludoPicker"
        title: picker.isPublicTable ? "Play Online" : "Private Table"
        art: "ludo_online"
        slogan: "Bring your four tokens home first to win the pot"
        color: Theme.blue
        actions: GameButton {
            id: waitingList
            objectName: "waitingList"
            height: Theme.touch
            text: "Waiting"
            iconName: "users"
            size: Theme.small
            color: Theme.purple
            onClicked: root.waitingListClicked()
        }

        Heading { key: "Your colour" }
        ColorChoice { id: colors }
        Heading { key: "Players" }
        Row {
            width: parent.width
            bottomPadding: 16
            spacing: 20

            HalfToggle { text: "2 Players"; iconName: "user"; checked: true; silent: true; onToggled: picker.onPlayerUpdate(); PlayerCountToggle { playerCount: 2 } }
            HalfToggle { text: "4 Players"; iconName: "users"; silent: true; onToggled: picker.onPlayerUpdate(); PlayerCountToggle { playerCount: 4 } }
        }
        Item {
            width: parent.width
            height: card.height + 16

            StakeCard {
                id: card
                picker: picker
                stakeName: "Entry fee"
                resultName: "Win"

                Picture { width: 76; height: parent.height; source: "qrc:/art/sprites/0.svg" }
                Label {
                    id: fee
                    objectName: "fee"
                    height: parent.height
                    size: offer.visible ? Theme.heading : 80
                    color: offer.visible ? Theme.textMuted : Theme.text
                    heavy: true

                    RoundedRect { id: strike; objectName: "redLine"; anchors.centerIn: parent; visible: false; width: parent.width + 12; height: 6; radius: 3; rotation: -12; antialiasing: true; color: Theme.ludoRed }
                }
                Label { id: offer; objectName: "offerPrice"; visible: false; height: parent.height; size: 80; color: Theme.success; heavy: true }
            }
            Column {
                id: noTables
                y: 250
                width: parent.width
                visible: false

                Label { width: parent.width; key: "No table is on offer"; size: Theme.large; heavy: true; centered: true }
                Label { width: parent.width; key: "Please try again in a little while."; size: Theme.small; color: Theme.textMuted; centered: true }
            }
        }
        PlayButton { enabled: picker.hasRow; text: picker.isPublicTable ? "Play Now" : "Create Table"; onClicked: picker.PlayNowClick() }
    }
}
