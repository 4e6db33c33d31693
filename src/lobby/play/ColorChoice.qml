import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The player's Ludo colour.
Row {
    readonly property alias blueToggle: blue

    component Pawn: ChoiceToggle {
        id: pawn

        property alias value: binder.characterColor

        width: (parent.width - 3 * parent.spacing) / 4
        height: 164
        silent: true

        CharacterColorToggle { id: binder; characterColor: 0 }
        Picture { anchors { fill: parent; margins: 12; bottomMargin: 22 } source: `qrc:/art/lobby/pawn_${pawn.objectName}.svg` }
        Icon { x: parent.width - 60; y: 14; visible: pawn.checked; name: "check"; color: Theme.inkOnGold; size: 44 }
    }

    width: parent.width
    spacing: 20

    Pawn { id: blue; objectName: "blue"; value: 2; checked: true }
    Pawn { objectName: "red"; value: 3 }
    Pawn { objectName: "green"; value: 0 }
    Pawn { objectName: "yellow"; value: 1 }
}
