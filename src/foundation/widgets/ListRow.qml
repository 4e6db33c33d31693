import QtQuick
import Zerinth.Foundation

// The plate of one row or section. A light one takes Theme.ink for its text.
RoundedRect {
    property bool light

    width: parent ? parent.width : 0
    height: 150
    radius: 30
    color: light ? Theme.paper : Theme.surfaceLight
    border { width: light ? 0 : 3; color: Qt.lighter(Theme.surfaceLight, 1.3) }
}
