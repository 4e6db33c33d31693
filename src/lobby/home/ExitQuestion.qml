import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Dialog {
    id: dialog

    signal confirmed

    objectName: "exitQuestion"
    title: "Exit"

    Picture { width: parent.width; height: 300; source: "qrc:/art/ludo/glum_die.svg" }
    Label { width: parent.width; key: "Do you want to exit the game?"; size: Theme.large; centered: true; wrap: true }
    Row {
        width: parent.width
        spacing: Theme.gap

        GameButton { width: (parent.width - parent.spacing) / 2; text: "No"; color: Theme.purple; onClicked: dialog.dismiss() }
        GameButton { width: (parent.width - parent.spacing) / 2; text: "Yes"; color: Theme.red; silent: true; onClicked: dialog.confirmed() }
    }
}
