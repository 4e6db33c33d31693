import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

SetupPage {
    objectName: "robotPage"
    title: "Vs Computer"
    art: "ludo_computer"
    slogan: "A free game against the robots"
    color: Theme.purple

    UIPlayWithRobot { id: robots; blueToggle: colors.blueToggle; twoPlayerToggle: two }

    Heading { key: "Your colour" }
    ColorChoice { id: colors }
    Heading { key: "Players" }
    Row {
        width: parent.width
        bottomPadding: 40
        spacing: 20

        HalfToggle { id: two; text: "2 Players"; iconName: "user"; checked: true; onToggled: robots.TwoPlayerToggle(checked) }
        HalfToggle { text: "4 Players"; iconName: "users"; onToggled: robots.FourPlayerToggle(checked) }
    }
    PlayButton { onClicked: robots.OnPlayButtonClick() }
}
