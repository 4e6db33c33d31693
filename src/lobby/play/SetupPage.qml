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
            readonly property bool tall: height > 680

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: choices.top; bottomMargin: 20 }
            color: page.color
            radius: 48

            Spotlight {
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: strip.top; margins: 16 }
                anchors.leftMargin: banner.tall ? 16 : parent.width * 0.48
                anchors.topMargin: banner.tall ? 180 : 16
                art: page.art
            }
            Picture {
                x: banner.tall ? (parent.width - width) / 2 : 44
                y: banner.tall ? 28 : (strip.y - height) / 2 + 8
                width: 430
                height: 148
                source: `qrc:/art/lobby/${page.game}_name.svg`
            }
            RoundedRect {
                id: strip
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                height: 72
                radius: 36
                color: Qt.darker(page.color, 1.7)

                Label { anchors { fill: parent; leftMargin: 24; rightMargin: 24 } key: page.slogan; size: Theme.small; centered: true; fit: true }
            }
        },
        Column {
            id: choices
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 20
        }
    ]
}
