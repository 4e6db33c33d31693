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
    // The cell template.
    property Component onlinePlayerCellView: ListRow {
        height: 95

        OnlinePlayerCellView { money: fee; playerCount: seats; liveUsers: count }
        Picture { x: 28; width: 56; height: parent.height; source: "qrc:/art/sprites/0.svg" }
        Row {
            anchors.fill: parent

            Third { id: fee }
            Third { id: seats; heavy: false }
            Third { id: count; color: Theme.success }
        }
    }

    LongList { objectName: "myScroller"; anchors { fill: parent; topMargin: columns.height + 12 } spacing: 10 }
    EmptyState { id: noData; objectName: "noData"; anchors.centerIn: parent; iconName: "users"; text: "Nobody is waiting"; hint: "Take a seat and others will join you." }
}
