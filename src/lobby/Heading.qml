import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The name of a section of a page.
Label {
    width: parent.width
    height: 64
    verticalAlignment: Text.AlignBottom
    leftPadding: 8
    color: Theme.gold
    heavy: true
}
