import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

// The rows of the last hand; it is as high as they are.
Item {
    readonly property alias manager: manager

    width: parent.width
    height: empty.visible ? empty.height : rows.height

    LastHandManager { id: manager; content: rows; playerResultItem: ResultRow {} }

    Column { id: rows; width: parent.width; spacing: 8 }
    EmptyState {
        id: empty
        anchors.horizontalCenter: parent.horizontalCenter
        visible: rows.visibleChildren.length === 0
        iconName: "cards"
        text: "No hand has finished yet"
    }
}
