import QtQuick
import Zerinth.Foundation

// What lives for the whole run, above every scene.
Item {
    anchors.fill: parent

    Particles {}
    NoNetworkOverlay {}
}
