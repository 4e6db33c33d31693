import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

Item {
    anchors.fill: parent

    CheckInternet { id: watchdog; netfailedUI: dialog }

    Dialog {
        id: dialog
        objectName: "noNetwork"
        title: "No connection"
        closable: false
        hidesItself: false
        spacing: 44
        onDismissed: Stage.Quit()

        EmptyState {
            width: parent.width
            iconName: "offline"
            text: "You are offline"
            hint: "Turn on Wi-Fi or mobile data. The game starts again as soon as you are back."
        }
        GameButton { anchors.horizontalCenter: parent.horizontalCenter; text: "Try again"; iconName: "refresh"; onClicked: watchdog.CheckInternetOK() }
    }
}
