import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Signin

// A notice that stops the player from going on. The only way past it is out of the game.
Dialog {
    id: gate

    property url picture: "qrc:/art/signin/update.svg"
    property string message
    readonly property alias messageLabel: messageLabel

    title: "Update"
    closable: false
    hidesItself: false
    onDismissed: Stage.Quit()

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 320; source: gate.picture }
    Label { id: messageLabel; width: parent.width; key: gate.message; maximumLineCount: 8; centered: true; wrap: true }
}
