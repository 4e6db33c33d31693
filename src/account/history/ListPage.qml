import QtQuick
import Zerinth.Foundation

// A page with one list, or what stands in its place while it has no rows.
Page {
    readonly property alias rows: list
    readonly property alias empty: empty

    LongList { id: list; objectName: "rows"; anchors.fill: parent }
    EmptyState { id: empty; objectName: "empty"; anchors.centerIn: parent; visible: false }
}
