import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    // A number on a plate; its binder goes inside.
    component Figure: ListRow {
        default property alias binder: value.data
        property alias name: name.key
        property alias valueColor: value.color

        width: (parent.width - parent.spacing) / 2
        height: 170

        Label { id: name; x: 20; y: 22; width: parent.width - 2 * x; height: 46; size: Theme.small; color: Theme.textMuted; centered: true; fit: true }
        Label { id: value; x: 20; y: 70; width: parent.width - 2 * x; height: 76; text: "–"; size: Theme.heading; heavy: true; centered: true; fit: true }
    }

    objectName: "profileDetails"
    title: "My details"

    ProfileDetailDialog {}

    ScrollList {
        anchors.fill: parent

        Item {
            width: parent.width
            height: 410

            Picture { anchors.centerIn: picture; width: 760; height: 400; fillMode: Image.Stretch; source: "qrc:/art/lobby/beams.svg" }
            Avatar { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 260; UserProfilePicBinder {} }
            Label { y: 336; width: parent.width; size: Theme.heading; heavy: true; centered: true; UserNameTextBinder {} }
        }
        Heading { key: "Wallets" }
        Grid {
            width: parent.width
            columns: 2
            spacing: 20

            Figure { name: "Balance"; valueColor: Theme.gold; TotalWalletTextBinder {} }
            Figure { name: "Cash"; ChipsTextBinder {} }
            Figure { name: "Winnings"; WinChipsTextBinder {} }
            Figure { name: "Bonus"; ExtraWalletTextBinder {} }
        }
        Heading { key: "Games" }
        Row {
            width: parent.width
            spacing: 20

            Figure { objectName: "played"; name: "Played"; UserTotalMatchScoreTextBinder {} }
            Figure { objectName: "won"; name: "Won"; valueColor: Theme.success; UserWonMatchScoreTextBinder {} }
        }
        Heading { key: "Contact" }
        Input { objectName: "email"; width: parent.width; readOnly: true; iconName: "mail"; placeholderText: "No e-mail address"; UserEmailTextBinder {} }
        Input { objectName: "phone"; width: parent.width; readOnly: true; iconName: "phone"; placeholderText: "No phone number"; UserPhoneNumberTextBinder {} }
    }
}
