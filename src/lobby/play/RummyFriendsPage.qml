import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

SetupPage {
    objectName: "rummyFriendsPage"
    title: "Rummy with Friends"
    game: "rummy"
    art: "rummy_friends"
    slogan: "A table of your own, joined by its code"
    color: Theme.red

    RummyUIPlayWithFriends { id: friends; privateCodeInput: code.input }

    Heading { key: "Join a friend's table" }
    CodeEntry { id: code; onSubmitted: friends.OnJoinRoomClick() }
    Heading { height: 100; key: "Or create your own" }
    Label { width: parent.width; leftPadding: 8; bottomPadding: 12; key: "Choose a point value, then share the code."; size: Theme.small; color: Theme.textMuted; wrap: true }
    PlayButton { objectName: "create"; text: "Create Table"; iconName: "plus"; onClicked: friends.OnCreateRoomClick() }
}
