import QtQuick
import Zerinth.Foundation

// `text` is shown in the chosen language. Gold is for the main action.
Tappable {
    id: button

    property color color: Theme.gold
    property string iconName
    property int size: Theme.large
    readonly property alias label: label
    readonly property color foreground: enabled ? Theme.textOn(color) : Theme.textMuted

    implicitWidth: Math.max(260, measure.advanceWidth + (iconName ? icon.width + 16 : 0) + 90)
    implicitHeight: 132

    TextMetrics { id: measure; text: label.text; font: label.font }

    background: Raised {
        color: button.enabled ? button.color : Theme.inactive
        down: button.down

        Row {
            anchors.centerIn: parent
            spacing: 16

            Icon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.iconName
                color: button.foreground
                size: button.size * 1.15
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(measure.advanceWidth) + 2, button.width - 44 - (button.iconName ? icon.width + 16 : 0))
                key: button.text
                size: button.size
                color: button.foreground
                heavy: true
                fit: true
            }
        }
    }
}
