import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// Where a friend's table code is typed.
Row {
    id: entry

    readonly property alias input: input

    signal submitted

    width: parent.width
    spacing: 20

    Input {
        id: input
        objectName: "code"
        width: parent.width - join.width - parent.spacing
        height: join.height
        iconName: "lock"
        placeholderText: "Enter table code"
        maximumLength: 16
        inputMethodHints: Qt.ImhDigitsOnly
        onAccepted: entry.submitted()
    }
    GameButton { id: join; objectName: "join"; width: 280; text: "Join"; color: Theme.green; onClicked: entry.submitted() }
}
