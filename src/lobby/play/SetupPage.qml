import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A page that sets up a game: a banner that takes the height left over, and below it the children in a column.
Page {
    id: page

    default property alias choices: choices.data
    property string game: "ludo"
    property string art
    property string slogan
    property color color

    content: [
        Raised {
            id: banner

            // A tall banner stacks what a low one sets side by side.
            readonly property bool tall: height > 600

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: choices.top; bottomMargin: 20 }
            color: page.color
            radius: 48

            Spotlight {
                anchors { fill: parent; margins: 12 }
                anchors.leftMargin: banner.tall ? 60 : parent.width * 0.47
                anchors.rightMargin: banner.tall ? 60 : 12
                anchors.topMargin: banner.tall ? 230 : 12
                art: page.art
            }
            Column {
                x: banner.tall ? (parent.width - width) / 2 : 40
                y: banner.tall ? 28 : (parent.height - height) / 2
                width: banner.tall ? 900 : 420

                Picture { width: parent.width; height: 140; source: `qrc:/art/lobby/${page.game}_name.svg` }
                Label { width: parent.width; key: page.slogan; size: Theme.small; centered: true; wrap: true }
            }
        },
        Column {
            id: choices
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 20
        }
    ]
}
