import QtQuick
import Zerinth.Foundation

// A line of explanation in a dialog's column.
Label {
    width: parent.width
    size: Theme.small
    color: Theme.textMuted
    centered: true
    wrap: true
}
