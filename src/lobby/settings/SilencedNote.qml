import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// Why the sound switches near it seem to do nothing.
MenuRow {
    objectName: "silenced"
    iconName: "warning"
    text: "All sound is off"
    detail: "Switch it on under Device"
}
