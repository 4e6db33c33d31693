import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

SetupPage {
    component Seat: Item {
        id: seat

        property string color
        readonly property alias input: input

        width: parent.width
        height: Theme.touch

        Picture { width: 126; height: 126; source: `qrc:/art/lobby/pawn_${seat.color}.svg` }
        Input { id: input; objectName: `${seat.color}Name`; x: 140; width: parent.width - x; maximumLength: 20; placeholderText: "Player name" }
    }

    objectName: "passAndPlayPage"
    title: "Pass & Play"
    art: "ludo_pass"
    slogan: "One phone for the whole family"
    color: Theme.orange

    UIPassAndPlay {
        id: game
        playerNamesText: [blue.input, green.input, third.input, fourth.input]
        colorToggle: colors
        twoPlayerToggle: two
        blueGreenToggle: blueGreen
    }

    Row {
        width: parent.width
        topPadding: 16
        spacing: 20

        HalfToggle { id: two; text: "2 Players"; iconName: "user"; checked: true; onToggled: game.TwoPlayerToggle(checked) }
        HalfToggle { text: "4 Players"; iconName: "users"; onToggled: game.FourPlayerToggle(checked) }
    }
    // Keeps its height while the choice is hidden, so that nothing jumps under the player's finger.
    Item {
        width: parent.width
        height: blueGreen.height

        Row {
            id: colors
            width: parent.width
            spacing: 20

            HalfToggle { id: blueGreen; text: "Blue & Green"; size: Theme.body; checked: true; onToggled: game.BlueGreenToggle(checked) }
            HalfToggle { text: "Red & Yellow"; size: Theme.body; onToggled: game.RedYellowToggle(checked) }
        }
        Label { anchors.fill: parent; visible: !colors.visible; key: "All four colours play"; color: Theme.textMuted; centered: true }
    }
    Heading { key: "Names" }
    Seat { id: blue; color: "blue" }
    Seat { id: green; color: "green" }
    // A pair begins with red, but at a table of four the third player sits at yellow.
    Seat { id: third; color: two.checked ? "red" : "yellow" }
    Seat { id: fourth; color: two.checked ? "yellow" : "red"; height: Theme.touch + 20 }
    PlayButton { onClicked: game.OnPlayButtonClick() }
}
