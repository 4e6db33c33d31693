import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The large tile that leads to a game's public tables.
Tappable {
    id: tile

    property color color
    property string game

    width: parent.width
    background: Raised {
        color: tile.color
        radius: 48
        depth: 16
        down: tile.down

        Spotlight {
            anchors { fill: parent; margins: 3; leftMargin: parent.width * 0.45; rightMargin: 10 }
            art: `${tile.game}_online`
            overhang: 18
        }
        Column {
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 420
            spacing: (parent.height - 280) / 7

            Picture { width: parent.width; height: 138; source: `qrc:/art/lobby/${tile.game}_name.svg` }
            Label { width: parent.width; height: 44; key: tile.text; size: Theme.small; centered: true; fit: true }
            Raised {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                height: 104
                radius: 46
                color: Theme.gold

                Label { anchors { fill: parent; margins: 16 } key: "Play Online"; size: Theme.large; color: Theme.inkOnGold; heavy: true; centered: true; fit: true }
            }
        }
    }
}
