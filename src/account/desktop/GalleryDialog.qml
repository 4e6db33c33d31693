import QtQuick
import Zerinth.Account
import Zerinth.Foundation

// The gallery of a desktop: the folders and pictures of one folder at a time. A tap on a picture chooses it.
Page {
    id: gallery

    required property string mimeType
    required property string folder
    property url file

    signal finished

    objectName: "gallery"
    visible: true
    onDismissed: finished()

    PictureFolder { id: pictures; mimeType: gallery.mimeType; folder: gallery.folder }

    Tappable {
        id: up
        objectName: "up"
        width: parent.width
        height: 140
        enabled: pictures.canGoUp
        background: ListRow {
            height: up.height

            Icon { x: 34; anchors.verticalCenter: parent.verticalCenter; name: "folder"; color: Theme.gold; size: 68 }
            Label { objectName: "folderName"; x: 132; width: parent.width - x - 170; height: parent.height; text: pictures.folderName; heavy: true; elide: Text.ElideMiddle }
            Icon { anchors { right: parent.right; margins: 34; verticalCenter: parent.verticalCenter } visible: up.enabled; name: "back"; rotation: 90; color: Theme.textMuted; size: 60 }
        }
        onClicked: pictures.Up()
    }
    GridView {
        id: grid

        readonly property int columns: 3

        anchors { fill: parent; topMargin: up.height + Theme.gap }
        clip: true
        cellWidth: width / columns
        cellHeight: 380
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        model: pictures.entries
        delegate: Tappable {
            id: tile

            required property var modelData

            width: grid.cellWidth
            height: grid.cellHeight
            background: Item {
                RoundedRect {
                    id: frame
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    width: parent.width - 24
                    height: 270
                    radius: 18
                    color: Theme.surfaceLight
                    border { width: 3; color: Theme.outline }
                    clip: true

                    Icon { anchors.centerIn: parent; name: tile.modelData.isFolder ? "folder" : "image"; color: tile.modelData.isFolder ? Theme.gold : Theme.textMuted; size: 130 }
                    Image {
                        anchors { fill: parent; margins: 8 }
                        visible: !tile.modelData.isFolder
                        asynchronous: true
                        fillMode: Image.PreserveAspectCrop
                        sourceSize: Qt.size(width, height)
                        source: tile.modelData.thumbnail
                    }
                }
                Label { anchors { top: frame.bottom; topMargin: 10 } x: 12; width: parent.width - 24; height: 70; text: tile.modelData.name; size: Theme.tiny; centered: true; elide: Text.ElideMiddle }
            }
            onClicked: {
                if (modelData.isFolder) {
                    pictures.Open(modelData.path)
                } else {
                    gallery.file = modelData.url
                    gallery.finished()
                }
            }
        }
    }
    EmptyState {
        anchors { centerIn: grid }
        visible: grid.count === 0
        iconName: "image"
        text: "No pictures here"
        hint: "Go up to look in another folder."
    }
}
