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

        RoundedRect { anchors.fill: parent; radius: 56; color: "transparent"; border { width: 6; color: Theme.outline } }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            width: Math.min(760, parent.width - 190)
            height: 150
            fillMode: Image.Stretch
            source: "qrc:/art/common/ribbon.svg"

            Label {
                id: titleLabel
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.76
                height: 116
                key: dialog.title
                size: Theme.heading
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
