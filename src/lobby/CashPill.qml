import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The main wallet, for the title bar of a page that pays into it or spends from it.
RoundedRect {
    readonly property alias coin: coin

    objectName: "cash"
    width: 320
    height: 100
    radius: 50
    color: Theme.night
    border { width: 4; color: Theme.outline }

    Picture { id: coin; x: 12; y: 12; width: 76; height: 76; source: "qrc:/art/sprites/0.svg" }
    Label { anchors { fill: parent; leftMargin: 96; rightMargin: 28 } color: Theme.gold; size: Theme.large; heavy: true; centered: true; fit: true; ChipsTextBinder {} }
}
