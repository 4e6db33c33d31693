import QtQuick
import Zerinth.Foundation

// A one-line text field; `placeholderText` is shown in the chosen language.
TextInput {
    id: input

    property string iconName
    property string placeholderText

    // A text's own size is its text's.
    width: 700
    height: Theme.touch
    leftPadding: iconName ? 112 : 34
    rightPadding: 34
    verticalAlignment: TextInput.AlignVCenter
    maximumLength: 120
    color: Theme.text
    selectionColor: Theme.gold
    selectedTextColor: Theme.inkOnGold
    font { family: Theme.font; pixelSize: Theme.body; weight: Font.Bold }
    selectByMouse: true
    onVisibleChanged: if (!visible) focus = false

    RoundedRect {
        id: background
        anchors.fill: parent
        z: -1
        radius: 30
        color: Theme.well
        border { width: 4; color: input.activeFocus && !input.readOnly ? Theme.gold : Theme.outline }

        Icon { x: 32; anchors.verticalCenter: parent.verticalCenter; name: input.iconName; color: Theme.textMuted; size: 56 }
        Label {
            anchors { fill: parent; leftMargin: input.leftPadding; rightMargin: input.rightPadding }
            visible: !input.displayText && !input.preeditText
            key: input.placeholderText
            color: Theme.textMuted
            font.weight: Font.Normal
            horizontalAlignment: input.horizontalAlignment
            fit: true
        }
    }
}
