import QtQuick
import Zerinth.Foundation

// A row that leads somewhere: an icon, a text, an optional second line and an arrow.
Tappable {
    id: row

    property string iconName
    property string detail

    width: parent ? parent.width : 0
    implicitHeight: 140

    background: ListRow {
        height: row.height

        Icon { x: 34; anchors.verticalCenter: parent.verticalCenter; name: row.iconName; color: Theme.gold; size: 68 }
        Column {
            x: 132
            width: row.width - x - 96
            anchors.verticalCenter: parent.verticalCenter

            Label { width: parent.width; key: row.text; heavy: true; fit: true }
            Label { width: parent.width; visible: key !== ""; key: row.detail; size: Theme.tiny; color: Theme.textMuted }
        }
        Icon { anchors { right: parent.right; margins: 28; verticalCenter: parent.verticalCenter } name: "next"; color: Theme.textMuted; size: 52 }
    }
}
