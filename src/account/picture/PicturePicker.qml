import QtQuick
import Zerinth.Account
import Zerinth.Foundation

Item {
    component Source: Tappable {
        id: source

        property string iconName
        property color color

        width: (parent.width - parent.spacing) / 2
        height: 320
        background: Raised {
            color: source.color
            down: source.down

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 44; name: source.iconName; size: 150 }
            Label { y: 204; width: parent.width; key: source.text; size: Theme.large; heavy: true; centered: true; fit: true }
        }
    }

    anchors.fill: parent

    SelectImageUI { id: picker; popupUI: popup }

    Dialog {
        id: popup
        objectName: "picturePicker"
        title: "Choose a picture"
        onDismissed: picker.onCloseClick()

        Row {
            width: parent.width
            spacing: Theme.gap

            Source { text: "Gallery"; iconName: "image"; color: Theme.blue; onClicked: picker.onGalleryClick() }
            Source { text: "Camera"; iconName: "camera"; color: Theme.green; onClicked: picker.onCameraClick() }
        }
    }
}
