import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The total, the three wallets that make it up, and the add-money button.
Tappable {
    id: bar

    readonly property alias coin: coin

    signal addMoneyClicked

    // Shows money that the labels have held back until the player collected it.
    function showCollected() {
        cash.ShowCoinsAddEffect()
        for (const binder of [total, winnings, bonus])
            binder.SetValue()
    }

    component Amount: Label {
        property alias name: name.key

        width: parent.width
        height: 42
        leftPadding: name.implicitWidth + 12
        horizontalAlignment: Text.AlignRight
        text: "–"
        size: Theme.tiny + 2
        heavy: true
        fit: true

        Label { id: name; height: parent.height; size: Theme.tiny; color: Theme.textMuted }
    }

    objectName: "wallet"
    height: 156
    background: RoundedRect { radius: 44; color: Theme.night; border { width: 4; color: Theme.outline } }

    Picture { id: coin; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; source: "qrc:/art/sprites/0.svg" }
    Column {
        anchors { left: coin.right; right: divider.left; margins: 16; verticalCenter: parent.verticalCenter }

        Label { height: 38; key: "Balance"; size: Theme.tiny; color: Theme.textMuted }
        Label {
            objectName: "totalWallet"
            width: parent.width
            height: 72
            text: "–"
            size: Theme.heading
            color: Theme.gold
            heavy: true
            fit: true

            TotalWalletTextBinder { id: total }
        }
    }
    Rectangle { id: divider; x: parent.width * 0.43; y: 26; width: 3; height: parent.height - 2 * y; color: Theme.surfaceLight }
    Column {
        anchors { left: divider.right; right: add.left; margins: 20; verticalCenter: parent.verticalCenter }

        Amount { objectName: "mainWallet"; name: "Cash"; ChipsTextBinder { id: cash } }
        Amount { objectName: "winWallet"; name: "Winnings"; WinChipsTextBinder { id: winnings } }
        Amount { objectName: "extraWallet"; name: "Bonus"; ExtraWalletTextBinder { id: bonus } }
    }
    GameButton {
        id: add
        objectName: "addMoney"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 216
        height: Theme.touch
        text: "Add"
        iconName: "plus"
        size: Theme.body
        color: Theme.green
        onClicked: bar.addMoneyClicked()
    }
}
