import QtQuick
import Zerinth.Foundation
import Zerinth.Table

// "Game will start in 5 seconds..". Place it, and hand its `view` to the table's references.
Item {
    readonly property alias view: view

    width: 860
    height: 124

    CountDownView { id: view; panel: banner; text: label }

    Raised {
        id: banner
        objectName: "countDown"
        anchors.fill: parent
        visible: false
        color: Theme.gold
        radius: 56

        PopupAnimation {}
        RoundedRect {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: width
            radius: width / 2
            color: Theme.inkOnGold

            Icon { anchors.centerIn: parent; name: "clock"; size: 56; color: Theme.gold }
            SequentialAnimation {
                id: tick
                NumberAnimation { target: badge; property: "scale"; to: 1.18; duration: 90 }
                NumberAnimation { target: badge; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }
        Label {
            id: label
            anchors { fill: parent; leftMargin: 112; rightMargin: 40 }
            color: Theme.inkOnGold
            size: Theme.large
            heavy: true
            centered: true
            fit: true
            onTextChanged: tick.restart()
        }
    }
}
