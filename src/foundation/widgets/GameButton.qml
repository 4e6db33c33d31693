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

    // Until the label has taken its text, its markup stands in for it. The font is the label's, given whole, so that the
    // text is measured once and the label lays out once at its own size.
    TextMetrics {
        id: measure
        text: label.text || label.markup
        font: Qt.font({ family: label.fontOverride || Theme.font, pixelSize: button.size, weight: Font.Black })
    }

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
                // Until its text is known, the label takes all the room, so that setting the text tries no smaller sizes.
                width: Math.min(label.text ? Math.ceil(measure.advanceWidth) + 2 : Infinity,
                                button.width - 44 - (button.iconName ? icon.width + 16 : 0))
                key: button.text
                size: button.size
                color: button.foreground
                heavy: true
                fit: true
            }
        }
    }
}
