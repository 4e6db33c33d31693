import QtQuick
import Zerinth.Foundation

// One of the table's pictures, drawn only once it is on show.
Picture {
    property string name

    height: width
    source: visible && name ? `qrc:/art/ludo/${name}.svg` : ""
}
