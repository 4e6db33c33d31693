import QtQuick
import Zerinth.Account
import Zerinth.Foundation

Dialog {
    // The binder of the label that shows the winnings.
    property alias winningsBinder: winnings.data

    objectName: "withdrawal"
    title: "Withdraw"

    BankTransferDialog {
        id: transfer
        inpbankamount: amount
        txtWithrawaBankInfo: info
        errorColor: Theme.danger
        successColor: Theme.success
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        Picture { width: 270; height: 200; source: "qrc:/art/account/bank.svg" }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            Label { key: "Winnings"; color: Theme.textMuted }
            Label { id: winnings; objectName: "winnings"; width: 400; size: Theme.huge; color: Theme.gold; heavy: true; fit: true }
        }
    }
    Input {
        id: amount
        objectName: "amount"
        width: parent.width
        iconName: "wallet"
        placeholderText: "₹51 to ₹1000"
        inputMethodHints: Qt.ImhDigitsOnly
        onAccepted: transfer.OnWithDrawClick()
    }
    Label { id: info; objectName: "info"; width: parent.width; height: 100; size: Theme.small; centered: true; wrap: true }
    GameButton { width: parent.width; text: "Send to my bank"; iconName: "bank"; onClicked: transfer.OnWithDrawClick() }
}
