import QtQuick
import Zerinth.Account
import Zerinth.Foundation

Dialog {
    id: dialog

    required property int longestSide
    property url file

    signal finished

    title: "Camera"
    visible: true
    onDismissed: finished()

    Viewfinder { id: viewfinder; preview: preview }
    NetworkRawImage { id: preview; width: parent.width; height: width * 0.75; radius: Theme.radius }
    GameButton {
        width: parent.width
        text: "Take photo"
        iconName: "camera"
        onClicked: {
            dialog.file = viewfinder.Save(dialog.longestSide)
            dialog.finished()
        }
    }
}
