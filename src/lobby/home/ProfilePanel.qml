import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Dialog {
    id: dialog

    signal detailsClicked
    signal facebookClicked
    signal appleClicked

    objectName: "profilePanel"
    title: "Profile"

    ProfileDialog { id: profile; dialogTitleText: invitation; facebookLoginButton: facebook; appleLoginButton: apple }

    Avatar { anchors.horizontalCenter: parent.horizontalCenter; width: 230; UserProfilePicBinder {} }
    Label { width: parent.width; height: 72; size: Theme.heading; heavy: true; centered: true; UserNameTextBinder {} }
    MenuRow { text: "My details"; detail: "Wallets, games and contact"; iconName: "user"; onClicked: dialog.detailsClicked() }
    Label { id: invitation; width: parent.width; topPadding: 12; size: Theme.small; color: Theme.textMuted; centered: true; wrap: true }
    GameButton {
        id: facebook
        width: parent.width
        text: "Link Facebook"
        iconName: "link"
        color: Theme.blue
        onClicked: {
            dialog.dismiss()
            dialog.facebookClicked()
        }
    }
    GameButton {
        id: apple
        width: parent.width
        text: "Link Apple"
        iconName: "link"
        color: Theme.purple
        onClicked: {
            dialog.dismiss()
            dialog.appleClicked()
        }
    }
    GameButton { width: parent.width; text: "Logout"; iconName: "exit"; color: Theme.red; onClicked: profile.OnLogoutClick() }
}
