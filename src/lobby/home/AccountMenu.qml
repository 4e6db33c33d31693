import QtQuick
import Zerinth.Account
import Zerinth.Foundation
import Zerinth.Lobby
import Zerinth.Network

Page {
    objectName: "accountMenu"
    title: "My account"

    UpdateProfilePic { id: pictureChange }
    WithdrawalUIDialog { id: withdrawButton; accountVerificationUI: verification; withdrawalUI: withdrawal }
    LogoutHandler { id: logout }

    ScrollList {
        anchors.fill: parent

        Item {
            width: parent.width
            height: 270

            Tappable {
                objectName: "changePicture"
                x: 10
                y: 10
                width: 240
                height: 240
                onClicked: pictureChange.OnPicUpdateClick()

                Avatar { width: parent.width; UserProfilePicBinder {} }
                Raised {
                    x: 168
                    y: 158
                    width: 96
                    height: 102
                    radius: 48
                    depth: 6
                    color: Theme.gold

                    Icon { anchors.centerIn: parent; name: "camera"; color: Theme.inkOnGold; size: 60 }
                }
            }
            Label { x: 310; y: 10; width: parent.width - x; height: 90; size: Theme.heading; heavy: true; UserNameTextBinder {} }
            Column {
                x: 310
                y: 116
                width: withdraw.x - x - 20

                Label { height: 44; key: "Winnings"; size: Theme.small; color: Theme.textMuted }
                Label { width: parent.width; text: "–"; size: Theme.heading; color: Theme.gold; heavy: true; fit: true; WinChipsTextBinder {} }
            }
            GameButton { id: withdraw; anchors.right: parent.right; y: 112; width: 350; text: "Withdraw"; onClicked: withdrawButton.onBankButtonClick() }
        }
        MenuRow { text: "Verification"; detail: "PAN card and bank account"; iconName: "shield"; onClicked: verification.visible = true }
        MenuRow { text: "Transactions"; detail: "Everything in and out of your wallet"; iconName: "wallet"; onClicked: transactions.visible = true }
        MenuRow { text: "Withdrawals"; detail: "What you sent to your bank"; iconName: "bank"; onClicked: withdrawals.visible = true }
        MenuRow { text: "Ludo games"; detail: "Entries, wins and losses"; iconName: "dice"; onClicked: ludoGames.visible = true }
        MenuRow { text: "Rummy games"; detail: "Entries, wins and losses"; iconName: "cards"; onClicked: rummyGames.visible = true }
        MenuRow { text: "Refer a friend"; detail: "Share your code and earn a bonus"; iconName: "gift"; onClicked: referrals.visible = true }
        MenuRow { text: "Log out"; iconName: "exit"; onClicked: logoutQuestion.visible = true }
    }

    overlays: [
        TransactionsPage { id: transactions },
        WithdrawalsPage { id: withdrawals },
        LudoGamesPage { id: ludoGames },
        RummyGamesPage { id: rummyGames },
        ReferralsPage { id: referrals },
        VerificationPage { id: verification },
        WithdrawalPanel { id: withdrawal; winningsBinder: WinChipsTextBinder {} },
        PicturePicker {},
        Dialog {
            id: logoutQuestion
            objectName: "logoutQuestion"
            title: "Log out"
            spacing: 44

            Label {
                objectName: "guestWarning"
                width: parent.width
                visible: logout.isGuest
                text: logout.guestWarning
                color: Theme.danger
                heavy: true
                centered: true
                wrap: true
            }
            Label { width: parent.width; key: "This also clears your settings and shop items from this device."; centered: true; wrap: true }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                GameButton { width: 380; text: "Cancel"; color: Theme.purple; onClicked: logoutQuestion.dismiss() }
                GameButton { objectName: "confirm"; width: 380; text: "Log out"; color: Theme.red; onClicked: logout.Action_LogOut() }
            }
        }
    ]
}
