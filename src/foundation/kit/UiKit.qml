import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

Item {
    anchors.fill: parent

    Loading { id: loading; panel: overlay; messageText: overlayText }
    // The alerts are made when one is first shown.
    AlertDialog {
        id: alert
        holder: alertHolder
        panel: alertHolder.panel
        txtTitle: alertHolder.panel?.titleLabel ?? null
        txtMessage: alertHolder.panel?.message ?? null
    }
    AlertWithTwoButton {
        holder: choiceHolder
        panel: choiceHolder.panel
        txtTitle: choiceHolder.panel?.titleLabel ?? null
        txtMessage: choiceHolder.panel?.message ?? null
        buttonContainer: choiceHolder.panel?.buttons ?? null
        button: GameButton { color: Positioner.isFirstItem ? Theme.gold : Theme.purple }
    }
    Toast { panel: bar; messageText: barText; errorColor: Theme.danger; successColor: Theme.success }

    Rectangle {
        id: overlay
        objectName: "loading"
        anchors.fill: parent
        visible: false
        color: Theme.scrim

        BackHandler { onPressed: loading.Back() }
        Blocker {}
        RoundedRect {
            anchors.centerIn: parent
            width: 760
            height: overlayText.y + overlayText.height + 60
            radius: 56
            color: Theme.surface
            border { width: 5; color: Theme.outline }

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 60 }
            Label { id: overlayText; x: 40; y: 250; width: parent.width - 80; maximumLineCount: 9; centered: true; wrap: true }
        }
    }

    LazyPanel {
        id: alertHolder
        Dialog {
            readonly property alias message: alertText

            objectName: "alert"
            closable: false
            panelWidth: 900
            spacing: 44
            onDismissed: alert.OkButton()

            Label { id: alertText; width: parent.width; maximumLineCount: 9; centered: true; wrap: true }
            GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 380; text: "OK"; onClicked: alert.OkButton() }
        }
    }

    LazyPanel {
        id: choiceHolder
        Dialog {
            readonly property alias message: choiceText
            readonly property alias buttons: choices

            objectName: "choice"
            panelWidth: 900
            spacing: 44

            Label { id: choiceText; width: parent.width; maximumLineCount: 9; centered: true; wrap: true }
            Row { id: choices; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap }
        }
    }

    RoundedRect {
        id: bar
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.width > parent.height ? 30 : 200
        visible: false
        width: 960
        height: barText.height + 64
        radius: 44
        color: Theme.night
        border { width: 4; color: barText.color }

        PopupAnimation {}
        Icon {
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            name: Qt.colorEqual(barText.color, Theme.success) ? "check" : "warning"
            color: barText.color
        }
        Label { id: barText; x: 128; y: 32; width: parent.width - 164; maximumLineCount: 4; wrap: true }
    }
}
