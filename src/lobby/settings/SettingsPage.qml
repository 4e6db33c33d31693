import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    id: page

    function showGame() { gameTab.checked = true }
    function showSharing() { shareTab.checked = true }

    component Tab: ChoiceToggle {
        required property LazyPanel panel

        width: (parent.width - 3 * parent.spacing) / 4
        height: Theme.touch
        onCheckedChanged: checked ? panel.Open() : panel.Close()
    }

    objectName: "settingsPage"
    title: "Settings"

    Row {
        id: tabs
        width: parent.width
        spacing: 14

        Tab { id: gameTab; objectName: "gameTab"; text: "Game"; panel: game }
        Tab { id: shareTab; objectName: "shareTab"; text: "Share"; panel: share }
        Tab { id: deviceTab; objectName: "deviceTab"; text: "Device"; panel: device }
        Tab { objectName: "helpTab"; text: "Help"; panel: help }
    }
    Item {
        anchors { fill: parent; topMargin: tabs.height + Theme.gap }

        LazyPanel { id: game; GameSettings {} }
        LazyPanel { id: share; ShareSettings {} }
        LazyPanel { id: device; DeviceSettings {} }
        LazyPanel { id: help; HelpLinks {} }
    }
}
