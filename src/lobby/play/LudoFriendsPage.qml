import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

SetupPage {
    property alias tableDialog: friends.joinOwnRoomUI

    objectName: "ludoFriendsPage"
    title: "With Friends"
    art: "ludo_friends"
    slogan: "A table of your own, joined by its code"
    color: Theme.pink

    UIPlayWithFriends { id: friends; privateCodeInput: code.input; dropDownofAmount: amount; txtCreatedRoomInfo: refusal }

    Heading { key: "Join a friend's table" }
    CodeEntry { id: code; onSubmitted: friends.OnJoinRoomClick() }
    Heading { height: 100; key: "Or create your own" }
    Grid {
        width: parent.width
        columns: 2
        columnSpacing: 20
        rowSpacing: 10

        Label { leftPadding: 8; key: amount.title; size: Theme.small; color: Theme.textMuted }
        Label { leftPadding: 8; key: players.title; size: Theme.small; color: Theme.textMuted }
        DropDown {
            id: amount
            objectName: "amount"
            width: (parent.width - parent.columnSpacing) / 2
            title: "Entry fee"
            prefix: "₹"
            options: ["0", "10", "25", "50", "100", "250", "500", "1000"]
            currentIndex: 1
            onActivated: friends.OnAmountSelect()
        }
        DropDown {
            id: players
            objectName: "players"
            width: amount.width
            title: "Players"
            options: ["2 Players", "3 Players", "4 Players"]
            onActivated: friends.OnPlayerSelect(players)
        }
    }
    MenuRow { objectName: "moreChoices"; text: "More choices"; detail: "Pick your colour and see the prizes"; iconName: "dice"; onClicked: Pickers.ShowLudo(false) }
    Label { id: refusal; objectName: "refusal"; width: parent.width; height: 56; size: Theme.small; color: Theme.danger; centered: true; fit: true }
    PlayButton { objectName: "create"; text: "Create Table"; iconName: "plus"; onClicked: friends.OnCreateRoomClick() }
}
