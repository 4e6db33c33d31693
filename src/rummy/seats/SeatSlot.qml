import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

// A place round the table. A seat view is made inside it when someone sits down.
Item {
    id: slot

    required property int number
    required property var centres
    // Whether the player is still looking for a seat.
    property bool inviting

    objectName: "slot" + number
    width: 116
    height: 116
    Component.onCompleted: {
        x = centres[number].x - width / 2
        y = centres[number].y - height / 2
    }

    SlotView { number: slot.number; button: button }

    Tappable {
        id: button
        objectName: "freeSeat"
        anchors { fill: parent; margins: -8 }

        RoundedRect {
            anchors.centerIn: parent
            width: 104
            height: 104
            radius: 52
            color: slot.inviting ? Theme.gold : Theme.background
            border { width: 4; color: Theme.inactive }

            Icon { anchors.centerIn: parent; name: slot.inviting ? "plus" : "user"; size: 52; color: Theme.inactive }
        }
    }
}
