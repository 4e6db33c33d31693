import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

Dialog {
    objectName: "discardHistory"
    title: "Discards"
    panelWidth: 1760

    // Low enough for the close button to stay clear of the table's buttons, as in the other history dialogs.
    Item {
        width: parent.width
        height: 528

        DiscardHistoryManager {
            contentUsers: tabs
            contentCards: cards
            userToggleGroup: QtObject {}
            cardPrefab: HandCard { width: 108; height: 150 }
            userButtonPrefab: ChoiceToggle {
                id: tab

                // The tabs exclude each other as the toggles in one row do.
                property QtObject toggleGroup

                width: 266
                height: Theme.touch

                DiscardUserButton { txtName: name }

                Label {
                    id: name
                    anchors { fill: parent; margins: 16; bottomMargin: 26 }
                    size: Theme.tiny
                    color: tab.foreground
                    centered: true
                    wrap: true
                }
            }
        }

        Row { id: tabs; anchors.horizontalCenter: parent.horizontalCenter; spacing: 12 }
        RoundedRect {
            anchors { fill: parent; topMargin: Theme.touch + 20 }
            radius: Theme.radius
            color: Theme.well

            ScrollList {
                anchors { fill: parent; margins: 28 }

                Flow { id: cards; objectName: "discards"; width: parent.width; padding: 4; spacing: 16 }
            }
            EmptyState {
                anchors.centerIn: parent
                visible: cards.visibleChildren.length === 0
                iconName: "cards"
                text: "No discards yet"
            }
        }
    }
}
