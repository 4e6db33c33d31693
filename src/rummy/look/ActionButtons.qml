import QtQuick
import Zerinth.Foundation

// The five actions, all hidden at first. Those that end a hand share the left place and the everyday ones the right,
// so a button that appears under a finger is never a costly one.
Item {
    readonly property alias drop: drop
    readonly property alias declare: declare
    readonly property alias confirm: confirm
    readonly property alias group: group
    readonly property alias discard: discard

    component Action: GameButton { width: 300; visible: false }

    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: 8 }
    width: 624
    height: 132

    Action { id: drop; objectName: "drop"; text: "Drop"; color: Theme.red; size: Theme.body; label.centered: true }
    Action { id: declare; objectName: "declare"; text: "Declare"; color: Theme.purple }
    Action { id: confirm; objectName: "confirm"; text: "Confirm" }
    Action { id: group; objectName: "group"; x: 324; text: "Group"; color: Theme.blue }
    Action { id: discard; objectName: "discard"; x: 324; text: "Discard" }
}
