import QtQuick
import Zerinth.Foundation

// One of the icons of tools/art/make_icons.py, in any colour.
Picture {
    property string name
    property color color: Theme.text
    property real size: 64

    width: size
    height: size
    source: name ? Theme.icon(name, color) : ""
}
