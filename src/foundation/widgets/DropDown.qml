import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

// Shows the chosen one of `options`, and offers them all in a dialog.
Tappable {
    id: dropDown

    property var options: []
    property int currentIndex: 0
    readonly property string currentText: options[currentIndex] ?? ""
    property string title
    // Shown before each option, such as a currency sign.
    property string prefix

    // Only for the player's own choice.
    signal activated(int index)

    implicitWidth: 700
    implicitHeight: Theme.touch
    silent: true
    onClicked: {
        AudioManager.PlayPopUpOpen()
        list.Open()
    }
    onVisibleChanged: if (!visible) list.Close()

    background: RoundedRect {
        radius: 30
        color: Theme.well
        border { width: 4; color: Theme.outline }

        Label { anchors { fill: parent; leftMargin: 34; rightMargin: 100 } text: dropDown.prefix + dropDown.currentText }
        Icon { anchors { right: parent.right; margins: 30; verticalCenter: parent.verticalCenter } name: "down"; color: Theme.gold }
    }

    LazyPanel {
        id: list
        parent: Stage.scene
        z: 1

        Dialog {
            id: dialog
            title: dropDown.title

            Grid {
                id: grid
                width: parent.width
                columns: dropDown.options.length > 5 ? 2 : 1
                spacing: 20

                Repeater {
                    model: dropDown.options

                    GameButton {
                        required property int index
                        required property string modelData

                        width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                        text: dropDown.prefix + modelData
                        color: index === dropDown.currentIndex ? Theme.gold : Theme.surfaceLight
                        onClicked: {
                            dialog.visible = false
                            dropDown.currentIndex = index
                            dropDown.activated(index)
                        }
                    }
                }
            }
        }
    }
}
