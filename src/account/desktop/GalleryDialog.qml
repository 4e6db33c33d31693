import QtQuick
import QtQuick.Dialogs
import Zerinth.Engine

Item {
    id: gallery

    required property string title
    required property string filter
    required property url folder
    property url file

    signal finished

    objectName: "gallery"
    Component.onCompleted: chooser.open()

    BackHandler { onPressed: chooser.reject() }
    FileDialog {
        id: chooser
        objectName: "chooser"
        title: gallery.title
        nameFilters: [gallery.filter]
        currentFolder: gallery.folder
        onAccepted: {
            gallery.file = selectedFile
            gallery.finished()
        }
        onRejected: gallery.finished()
    }
}
