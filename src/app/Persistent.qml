import QtQuick
import Zerinth.Foundation
import Zerinth.Signin

// What lives for the whole run, above every scene.
Item {
    anchors.fill: parent

    Item { InitializeFirebase {} }
    Item { AuthManager {} }
    Item { PermissionController {} }
    Particles {}
    Installer {}
    StandIns {}
    NoNetworkOverlay {}
}
