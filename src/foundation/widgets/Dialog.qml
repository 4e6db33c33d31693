import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

// A panel that pops in over a dimmed screen; hidden until it is made visible. Its children stand in a column.
// The close button and the back key hide it and emit `dismissed`.
Item {
    id: dialog

    default property alias content: column.data
    property string title
    property bool closable: true
    // Off for a dialog whose `dismissed` handler hides it, or does something else in place of that.
    property bool hidesItself: true
    property real panelWidth: 960
    property alias spacing: column.spacing
    readonly property alias titleLabel: titleLabel

    signal dismissed

    function dismiss() {
        if (hidesItself)
            visible = false
        dismissed()
    }

    anchors.fill: parent
    visible: false

    BackHandler { onPressed: dialog.dismiss() }
    PopupAnimation { dialogPanel: panel }

    Rectangle { anchors.fill: parent; color: Theme.scrim; Blocker {} }

    Raised {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 26 }
        width: dialog.panelWidth
        height: column.y + column.height + 62
        radius: 56
        depth: 16
        color: Theme.surface

        Rectangle { anchors.fill: parent; radius: 56; color: "transparent"; border { width: 6; color: Theme.outline } }

        Raised {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -62
            width: Math.min(700, parent.width - 260)
            height: 132
            radius: 60
            color: Theme.gold

            Label {
                id: titleLabel
                anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
                key: dialog.title
                size: Theme.heading
                color: Theme.inkOnGold
                heavy: true
                centered: true
                fit: true
            }
        }
        IconButton {
            objectName: "close"
            x: parent.width - 104
            y: -50
            visible: dialog.closable
            iconName: "close"
            color: Theme.red
            onClicked: dialog.dismiss()
        }
        Column {
            id: column
            x: 52
            y: 112
            width: parent.width - 2 * x
            spacing: Theme.gap
        }
    }
}
