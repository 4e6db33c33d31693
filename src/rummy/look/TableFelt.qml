import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

// The room and the table with its four piles. Children lie on the table, whose 1920 by 1080 stay in the middle of a
// longer screen.
Rectangle {
    id: room

    default property alias content: table.data
    // The middle of each seat, clockwise from the player's own.
    readonly property var seatCentres: [Qt.point(800, 1004), Qt.point(220, 370), Qt.point(610, 84), Qt.point(960, 84),
                                        Qt.point(1310, 84), Qt.point(1700, 370)]
    // How far the felt and the hand grow on each side on a longer screen.
    readonly property real stretch: Math.max(0, Math.round((width - 1920) * 0.3))
    // Where a HandLayout goes, and the middle of the free line above it.
    readonly property rect handArea: Qt.rect(24 - stretch, 650, 1872 + 2 * stretch, Theme.cardHeight)
    readonly property real messageY: 578

    readonly property alias cutCard: cutCard
    readonly property alias closedDeck: closedDeck
    readonly property alias deckCard: deckCard
    readonly property alias openPile: openPile
    readonly property alias openCard: openCard
    readonly property alias showSpot: showSpot
    signal closedDeckClicked
    signal openPileClicked

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.surface }
        GradientStop { position: 1; color: Theme.night }
    }

    Item {
        id: table
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Picture {
            x: 10 - room.stretch
            y: 70
            width: 1900 + 2 * room.stretch
            height: 1010
            fillMode: Image.Stretch
            source: "qrc:/art/rummy/table.svg"
        }
        // The player's own seat and buttons lie on this.
        Rectangle {
            x: (table.width - width) / 2
            y: 926
            width: room.width
            height: table.height - y
            color: Theme.background

            Rectangle { width: parent.width; height: 4; color: Theme.surfaceLight }
        }

        PileSpot {
            objectName: "cutCard"
            x: 510
            y: 268
            caption: "Wild card"

            CardFace { id: cutCard; objectName: "wildCard"; visible: source != "" }
        }
        PileSpot {
            id: closedDeck
            x: 734
            y: 268
            caption: "Closed deck"

            CardFace { x: 4; y: 4; source: deckCard.source }
            CardFace { source: deckCard.source }
            CardFace { id: deckCard; x: -4; y: -4; source: "qrc:/art/cards/back.svg" }
            Tappable { objectName: "closedDeck"; anchors { fill: parent; margins: -20 } silent: true; onClicked: closedDeckClicked() }
        }
        PileSpot {
            id: openPile
            x: 958
            y: 268
            caption: "Open pile"

            CardFace { id: openCard; objectName: "openCard"; visible: false }
            Tappable { objectName: "openPile"; anchors { fill: parent; margins: -20 } silent: true; onClicked: openPileClicked() }
        }
        // More than a card's width from the open pile, so that a dropped card never touches both.
        PileSpot {
            id: showSpot
            objectName: "showSpot"
            x: 1274
            y: 268
            caption: "Show"

            Icon { anchors.centerIn: parent; name: "trophy"; size: 96; color: Theme.gold; opacity: showSpot.glowing ? 1 : 0.45 }
        }
    }
}
