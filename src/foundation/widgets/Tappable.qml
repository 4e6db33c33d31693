import QtQuick
import Zerinth.Foundation

// A button with no look of its own: it dips when pressed and clicks. The base of every button, tile and row. It needs
// no library of controls, which would take the first screen's time to load.
TapArea {
    id: button

    property bool silent
    property string text
    property bool checkable
    property bool checked
    // Of the buttons with the same parent that are so, one is checked at most, and a tap does not uncheck it.
    property bool autoExclusive
    readonly property bool down: pressed
    // Lies under the button's own children, at its size.
    property Item background

    // The player's tap, after `toggled` where it changed `checked`.
    signal clicked
    signal toggled

    function toggle() { checked = !checked }

    function click() {
        if (checkable && !(checked && autoExclusive)) {
            toggle()
            toggled()
        }
        clicked()
    }

    implicitWidth: background ? background.implicitWidth : 0
    implicitHeight: background ? background.implicitHeight : 0
    scale: down ? 0.97 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: click()
    onTapped: click()
    onClicked: if (!silent) AudioManager.PlayButtonClick()
    onBackgroundChanged: {
        if (!background) return
        background.parent = button
        background.z = -1
        background.anchors.fill = button
    }
    onCheckedChanged: {
        if (!checked || !autoExclusive || !parent) return
        const siblings = parent.children
        for (let i = 0; i < siblings.length; ++i) {
            const sibling = siblings[i]
            if (sibling !== button && sibling.autoExclusive === true && sibling.checked) sibling.checked = false
        }
    }

    Behavior on scale { NumberAnimation { duration: 70 } }
}
