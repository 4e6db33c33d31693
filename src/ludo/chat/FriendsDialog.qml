import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

Dialog {
    id: dialog

    signal invite(string friendId)

    objectName: "friends"
    title: "Invite Friends"

    Item {
        width: parent.width
        height: 680

        UIInviteFacebookFriends {
            content: list.container
            onFacebookFriendInviteClick: friendId => dialog.invite(friendId)

            itemPrefab: ListRow {
                objectName: "friend"
                height: 156

                FacebookFriendInviteItem { profilePicImage: avatar; nameText: name; inviteButton: button }
                Avatar { id: avatar; x: 26; anchors.verticalCenter: parent.verticalCenter; width: 104 }
                Label { id: name; x: 156; width: button.x - x - 16; height: parent.height; heavy: true }
                GameButton { id: button; x: parent.width - width - 18; y: 14; width: 240; text: "Invite"; size: Theme.body; silent: true }
            }
        }
        ScrollList { id: list; anchors.fill: parent }
        EmptyState {
            anchors.centerIn: parent
            visible: list.container.children.length === 0
            iconName: "users"
            text: "No friends to show"
            hint: "Facebook friends who play appear here."
        }
    }
}
