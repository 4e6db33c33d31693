import QtQuick
import Zerinth.Foundation
import Zerinth.Signin

Item {
    anchors.fill: parent

    AppUpdateController { canvas: panel; buttonCloseDialog: close; txtDetail: detail }
    Dialog {
        id: panel
        objectName: "installer"
        title: "Update"
        closable: false

        Label { id: detail; width: parent.width; centered: true; wrap: true }
        GameButton { id: close; anchors.horizontalCenter: parent.horizontalCenter; text: "Close"; onClicked: panel.dismiss() }
    }
}
