import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// Every way out of it is the claim.
Dialog {
    id: dialog

    objectName: "freeCoins"
    title: "Free Coins"
    closable: false
    panelWidth: 860
    spacing: 16

    Spotlight { width: parent.width; height: 460; art: "chest" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120; source: "qrc:/art/sprites/0.svg" }
        Label { objectName: "coinsText"; size: Theme.huge * 1.5; color: Theme.gold; heavy: true }
    }
    Label { width: parent.width; bottomPadding: 20; key: "A gift for coming to play today!"; centered: true; wrap: true }
    GameButton {
        objectName: "collectButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 150
        text: "Claim"
        size: Theme.heading
        silent: true
        onClicked: {
            AudioManager.PlayCollectCoins()
            dialog.dismiss()
        }
    }
}
