import QtQuick
import Zerinth.Foundation

// One of several choices or tabs; those with the same parent exclude each other.
GameButton {
    checkable: true
    autoExclusive: true
    color: checked ? Theme.gold : Theme.surfaceLight
    size: Theme.body
}
