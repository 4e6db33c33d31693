import QtQuick
import Zerinth.Foundation

// A tile with a provider's mark above its name.
Tappable {
    id: button

    property color color
    property url mark

    height: 176

    background: Raised {
        color: button.color
        down: button.down

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 84; height: 84; source: button.mark }
        Label { x: 10; y: 106; width: parent.width - 20; key: button.text; size: Theme.small; heavy: true; centered: true; fit: true }
    }
}
