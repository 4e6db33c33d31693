import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The head of a page: a few words beside a picture from art/lobby.
Raised {
    id: banner

    property string title
    property string text
    property string art

    width: parent.width
    height: 290
    radius: 48

    Spotlight { x: parent.width - width - 24; y: 12; width: 380; height: parent.height - 2 * y; art: banner.art }
    Column {
        x: 44
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 450
        spacing: 6

        Label { width: parent.width; key: banner.title; size: Theme.heading; heavy: true; fit: true }
        Label { width: parent.width; key: banner.text; size: Theme.small; wrap: true }
    }
}
