import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// Says whether one kind of sound is on. Its children are the buttons that change that.
ListRow {
    id: row

    default property alias buttons: buttons.data
    property string iconName
    property string text
    property bool isOn

    height: 170

    Icon { x: 34; anchors.verticalCenter: parent.verticalCenter; name: row.isOn ? row.iconName : "mute"; color: row.isOn ? Theme.gold : Theme.textMuted; size: 68 }
    Column {
        anchors { left: parent.left; leftMargin: 132; right: buttons.left; rightMargin: 16; verticalCenter: parent.verticalCenter }

        Label { width: parent.width; key: row.text; heavy: true; fit: true }
        Label { width: parent.width; key: row.isOn ? "Switched on" : "Switched off"; size: Theme.tiny + 2; color: row.isOn ? Theme.success : Theme.danger }
    }
    Row { id: buttons; anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter } spacing: 14 }
}
