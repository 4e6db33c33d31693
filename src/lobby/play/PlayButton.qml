import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The main action of a set-up page.
GameButton {
    objectName: "play"
    width: parent.width
    height: 160
    text: "Play Now"
    iconName: "play"
    size: Theme.heading
}
