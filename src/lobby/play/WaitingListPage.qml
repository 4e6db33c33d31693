import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    id: page

    property OnlinePlayerScreen source

    component Third: Label { width: parent.width / 3; height: parent.height; heavy: true; centered: true; fit: true }

    objectName: "waitingListPage"
    title: "Players waiting"
    hidesItself: false
    onDismissed: source.Hide()

    Row {
        id: columns
        width: parent.width
        height: 70
        visible: !noData.visible

        Third { key: "Entry fee"; color: Theme.gold }
        Third { key: "Table"; color: Theme.gold }
        Third { key: "Waiting"; color: Theme.gold }
    }
    ListView {
        objectName: "myScroller"
        anchors { fill: parent; topMargin: columns.height + 12 }
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: row

            required property int index

            width: ListView.view.width
            height: 105
            Component.onCompleted: page.source.FillCell(cell, index)
            ListView.onPooled: visible = false
            ListView.onReused: {
                visible = true
                page.source.FillCell(cell, index)
            }

            OnlinePlayerCellView { id: cell; money: fee; playerCount: seats; liveUsers: count }
            ListRow {
                height: 95

                Picture { x: 28; width: 56; height: parent.height; source: "qrc:/art/sprites/0.svg" }
                Row {
                    anchors.fill: parent

                    Third { id: fee }
                    Third { id: seats; heavy: false }
                    Third { id: count; color: Theme.success }
                }
            }
        }
    }
    EmptyState { id: noData; objectName: "noData"; anchors.centerIn: parent; iconName: "users"; text: "Nobody is waiting"; hint: "Take a seat and others will join you." }
}
