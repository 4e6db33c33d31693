import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby
import Zerinth.Network

Item {
    id: header

    signal profileClicked
    signal offersClicked
    signal settingsClicked

    height: 140

    Tappable {
        objectName: "profile"
        anchors { left: parent.left; right: bars.left; rightMargin: 20 }
        height: parent.height
        onClicked: header.profileClicked()

        Avatar { id: avatar; x: 4; y: 4; width: 132; UserProfilePicBinder {} }
        Label {
            id: name
            objectName: "playerName"
            anchors { left: avatar.right; leftMargin: 24; right: parent.right }
            y: 10
            height: 66
            size: Theme.large
            heavy: true

            UserNameTextBinder {}
        }
        Row {
            anchors { left: name.left; top: name.bottom }
            height: 48
            spacing: 10

            RoundedRect { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; radius: 11; color: Theme.success }
            Label { objectName: "onlineCount"; height: parent.height; size: Theme.small; color: Theme.success; heavy: true; OnlinePlayerTextBinder {} }
            Label { height: parent.height; key: "online"; size: Theme.small; color: Theme.textMuted }
        }
    }
    SignalBars { id: bars; anchors { right: offers.left; rightMargin: 16; verticalCenter: parent.verticalCenter } }
    IconButton {
        id: offers
        objectName: "offers"
        anchors { right: settings.left; verticalCenter: parent.verticalCenter }
        onClicked: header.offersClicked()

        NotificationTextBinder { notificationCountText: count; badgeObj: badge }
        Picture { anchors { centerIn: parent; verticalCenterOffset: -6 } width: 78; height: 78; source: "qrc:/art/lobby/gift.svg" }
        RoundedRect {
            id: badge
            objectName: "offersBadge"
            anchors { right: parent.right; top: parent.top; topMargin: -6 }
            visible: false
            width: Math.max(height, count.implicitWidth + 24)
            height: 50
            radius: 25
            color: Theme.red
            border { width: 4; color: Theme.text }

            Label { id: count; anchors.centerIn: parent; size: Theme.tiny; heavy: true }
        }
    }
    IconButton {
        id: settings
        objectName: "settings"
        anchors { right: parent.right; rightMargin: -8; verticalCenter: parent.verticalCenter }
        iconName: "settings"
        onClicked: header.settingsClicked()
    }
}
