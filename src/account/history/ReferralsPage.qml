import QtQuick
import Zerinth.Account
import Zerinth.Foundation

Page {
    objectName: "referrals"
    title: "Refer a friend"

    ReferralDialog {
        id: referrals
        emptyState: empty
        referalCodeTxt: code
        referParent: list
        referPrefab: ListRow {
            ReferralRecords { txtno: place; txtplayernameid: name; txtmatches: number; txtamount: amount }
            Label { id: place; width: 120; height: parent.height; color: Theme.textMuted; size: Theme.large; heavy: true; centered: true }
            Label { id: name; x: 120; y: 24; width: coin.x - x - 20; heavy: true }
            Label { id: caption; x: 120; y: 84; text: "ID "; size: Theme.tiny; color: Theme.textMuted }
            Label { id: number; x: 120 + caption.width; y: 84; width: 400; size: Theme.tiny; color: Theme.textMuted }
            Picture { id: coin; x: parent.width - 240; y: 45; width: 60; height: 60; source: "qrc:/art/sprites/0.svg" }
            Label { id: amount; x: coin.x + 76; width: 140; height: parent.height; color: Theme.gold; size: Theme.large; heavy: true; fit: true }
        }
    }

    Column {
        id: invitation
        width: parent.width
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 300; source: "qrc:/art/account/friends.svg" }
        Label { width: parent.width; key: "Friends who sign up with your code get a bonus."; centered: true; wrap: true }
        RoundedRect {
            width: parent.width
            height: 170
            radius: Theme.radius
            color: Theme.night
            border { width: 4; color: Theme.gold }

            Label {
                id: code
                objectName: "referralCode"
                anchors { fill: parent; leftMargin: 150; rightMargin: 150 }
                size: Theme.huge
                font.letterSpacing: 8
                color: Theme.gold
                heavy: true
                centered: true
                fit: true
            }
            IconButton {
                objectName: "copy"
                anchors { right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
                iconName: "copy"
                onClicked: referrals.onCodeClick()
            }
        }
        GameButton { width: parent.width; text: "Invite friends"; iconName: "share"; onClicked: referrals.onReferralButtonClick() }
    }
    LongList { id: list; objectName: "rows"; anchors { fill: parent; topMargin: invitation.height + 50 } }
    EmptyState { id: empty; objectName: "empty"; anchors.centerIn: list; visible: false; iconName: "users"; text: "Nobody has joined yet" }
}
