import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

// Leaving in mid-hand costs money, so one stray tap must not do it.
Dialog {
    id: dialog

    property bool switching
    signal confirmed

    objectName: "leaveDialog"
    title: switching ? "Switch table?" : "Leave table?"

    Label {
        width: parent.width
        key: warning.message
        centered: true
        wrap: true

        LeaveWarning { id: warning }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton { width: 380; text: "No"; color: Theme.purple; onClicked: dialog.dismiss() }
        GameButton { width: 380; text: "Yes"; color: Theme.red; silent: true; onClicked: if (warning.Confirm()) dialog.confirmed() }
    }
}
