import QtQuick
import Zerinth.Foundation

// A list whose rows code makes from a template as they scroll into view (RowFeed), and reuses as they leave it.
ListView {
    id: list

    clip: true
    reuseItems: true
    spacing: 20
    boundsBehavior: Flickable.StopAtBounds

    RoundedRect {
        parent: list
        visible: list.visibleArea.heightRatio < 0.99
        x: list.width - width
        y: list.visibleArea.yPosition * list.height
        width: 8
        height: list.visibleArea.heightRatio * list.height
        radius: 4
        color: Theme.gold
        opacity: 0.6
    }
}
