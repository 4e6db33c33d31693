import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

// A whole screen with a title bar; hidden until it is made visible. Its children lie in the area below the bar.
// The back button and the back key hide it and emit `dismissed`.
Item {
    id: page

    default property alias content: body.data
    // Small things for the right end of the bar.
    property alias actions: actions.data
    // Dialogs that cover the whole page.
    property alias overlays: overlays.data
    property string title
    property bool hidesItself: true

    signal dismissed

    function dismiss() {
        if (hidesItself)
            visible = false
        dismissed()
    }

    anchors.fill: parent
    visible: false

    BackHandler { onPressed: page.dismiss() }
    Backdrop { Blocker {} }

    Rectangle {
        id: bar
        width: parent.width
        height: 176
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceLight }
            GradientStop { position: 1; color: Theme.surface }
        }

        Rectangle { anchors.top: parent.bottom; width: parent.width; height: 6; color: Theme.gold }
        IconButton {
            objectName: "back"
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            iconName: "back"
            onClicked: page.dismiss()
        }
        Label {
            x: 176
            width: actions.x - x - 16
            height: parent.height
            key: page.title
            size: Theme.heading
            heavy: true
            fit: true
        }
        Row {
            id: actions
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
            spacing: 12
        }
    }
    Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: bar.height + Theme.margin } }
    Item { id: overlays; anchors.fill: parent }
}
