import QtQuick
import Zerinth.Account
import Zerinth.Foundation

ListPage {
    id: page

    objectName: "withdrawals"
    title: "Withdrawals"
    empty { iconName: "bank"; text: "No withdrawals yet"; hint: "Winnings that you send to your bank are listed here." }

    WithdrawalHistoryDialog {
        emptyState: page.empty
        withdrwalParent: page.rows
        withdrwalPrefab: ListRow {
            id: row

            height: 170
            light: true

            WithdrawalRecords { textDate: date; textTime: time; textMode: mode; textStatus: status; textAmount: amount }
            RoundedRect {
                x: 20
                y: 20
                width: 140
                height: 130
                radius: 22
                color: Theme.purple

                Label { id: date; anchors.fill: parent; heavy: true; centered: true }
            }
            Label { id: mode; x: 192; y: 32; width: 380; color: Theme.ink; heavy: true }
            Label { id: time; x: 192; y: 92; width: 380; size: Theme.small; color: Theme.inkMuted }
            Label { id: amount; x: 600; y: 24; width: row.width - x - 36; text: "--"; horizontalAlignment: Text.AlignRight; size: Theme.large; color: Theme.ink; heavy: true; fit: true }
            Label { id: status; x: 600; y: 92; width: amount.width; horizontalAlignment: Text.AlignRight; heavy: true }
        }
    }
}
