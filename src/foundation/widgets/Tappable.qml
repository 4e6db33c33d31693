import QtQuick
import QtQuick.Templates as T
import Zerinth.Foundation

// A button with no look of its own: it dips when pressed and clicks. The base of every button, tile and row.
T.AbstractButton {
    property bool silent

    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    scale: down ? 0.97 : 1
    onClicked: if (!silent) AudioManager.PlayButtonClick()

    Behavior on scale { NumberAnimation { duration: 70 } }
}
