import QtQuick
import Zerinth.Account
import Zerinth.Foundation

ListPage {
    id: page

    component Line: RoundedRect {
        property alias name: name.key
        readonly property alias value: value

        width: parent.width
        height: 108
        radius: 24
        color: Theme.night

        Label { id: name; x: 32; width: parent.width / 2; height: parent.height; color: Theme.textMuted; fit: true }
        Label { id: value; x: parent.width / 2; width: x - 32; height: parent.height; horizontalAlignment: Text.AlignRight; heavy: true; fit: true }
    }

    objectName: "transactions"
    title: "Transactions"
    empty { iconName: "wallet"; text: "No transactions yet"; hint: "Everything that goes in and out of your wallet is listed here." }

    MyTransactionDialog {
        emptyState: page.empty
        transParent: page.rows
        recordDetailUI: details
        transPrefab: ListRow {
            light: true

            MyTransactionRecords { txtCreditDebit: amount; textDate: date; textTime: time; btnView: view }
            Label { id: date; x: 40; y: 24; color: Theme.ink; heavy: true }
            Label { id: time; x: 40; y: 80; size: Theme.small; color: Theme.inkMuted }
            Label {
                id: amount
                x: 290
                width: view.x - x - 36
                height: parent.height
                horizontalAlignment: Text.AlignRight
                size: Theme.large
                heavy: true
                fit: true
            }
            GameButton {
                id: view
                anchors { right: parent.right; margins: 14; verticalCenter: parent.verticalCenter }
                width: 220
                height: Theme.touch
                text: "View"
                size: Theme.body
                color: Theme.purple
            }
        }
    }

    overlays: Dialog {
        id: details
        objectName: "transactionDetails"
        title: "Transaction"
        spacing: 14

        TrasnsactionDetails {
            txttransType: type.value
            txttransStatus: status.value
            txttrnasamount: total.value
            txttransmainamount: main.value
            txttranswinamount: win.value
            txttransextraamount: extra.value
            greenColor: Theme.success
        }
        Line { id: type; name: "Type" }
        Line { id: status; name: "Status" }
        Line { id: total; name: "Amount" }
        Line { id: main; name: "Cash" }
        Line { id: win; name: "Winnings" }
        Line { id: extra; name: "Bonus" }
    }
}
