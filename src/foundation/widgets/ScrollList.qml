import QtQuick
import Zerinth.Foundation

// A column that scrolls. Rows made by code go under `container`.
Flickable {
    id: list

    default property alias content: column.data
    readonly property alias container: column
    property alias spacing: column.spacing

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column { id: column; width: list.width; spacing: 20 }
    RoundedRect {
        parent: list
        visible: list.visibleArea.heightRatio < 0.99
        x: list.width - width
        y: list.visibleArea.yPosition * list.height
        width: 8
        height: list.visibleArea.heightRatio * list.height
        radius: 4
        color: Theme.gold
        opacity: 0.6
    }
}
