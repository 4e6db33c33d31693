import QtQuick

// Keeps taps, the wheel and typing from what lies below.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onVisibleChanged: if (visible) forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
