import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

Dialog {
    objectName: "handHistory"
    title: "Hand History"
    panelWidth: 1500

    component Cell: Label { height: parent.height; size: Theme.small; fit: true }

    // Low enough for the close button to stay clear of the table's buttons.
    Item {
        width: parent.width
        height: 528

        HandHistoryManager {
            content: list.container
            itemPrefab: ListRow {
                objectName: "historyRow"
                height: 104

                HandHistoryItemView { id: view; txtGameId: gameId; txtResult: result; txtPoints: points; txtChips: chips }

                Cell { id: gameId; x: 36; width: 430; color: Theme.textMuted }
                Cell { id: result; x: 490; width: 290; color: view.isWinner ? Theme.success : Theme.danger; heavy: true }
                Cell { id: points; x: 810; width: 230 }
                Cell { id: chips; x: 1060; width: 300; color: result.color; horizontalAlignment: Text.AlignRight }
            }
        }

        ScrollList { id: list; anchors.fill: parent; spacing: 12 }
        EmptyState {
            anchors.centerIn: parent
            visible: list.container.visibleChildren.length === 0
            iconName: "list"
            text: "No hands yet"
            hint: "The hands you play at this table are listed here."
        }
    }
}
