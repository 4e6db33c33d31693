import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// One of two choices in a row.
ChoiceToggle {
    width: (parent.width - parent.spacing) / 2
    size: Theme.large
}
