import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Signin

// What lives for the whole run, above every scene.
Item {
    anchors.fill: parent

    Item { InitializeFirebase {} }
    Item { AuthManager {} }
    Item { PermissionController {} }
    Particles {}
    LazyPanel { afterFirstFrame: true; Installer {} }
    LazyPanel { objectName: "standIns"; StandIns {} }
    LazyPanel { afterFirstFrame: true; NoNetworkOverlay {} }
}
