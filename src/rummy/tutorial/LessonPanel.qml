import QtQuick
import Zerinth.Foundation

// The yellow dialog. It dims nothing, since it speaks about the cards below it.
Item {
    id: lesson

    readonly property alias titleLabel: titleLabel
    readonly property alias detailLabel: detailLabel
    signal next

    width: 1500
    height: 346
    visible: false

    PopupAnimation { dialogPanel: panel }

    Raised {
        id: panel
        width: lesson.width
        height: lesson.height
        radius: 48
        depth: 14
        color: Theme.gold

        Blocker {}
        Label { id: titleLabel; x: 56; y: 36; size: Theme.heading; color: Theme.inkOnGold; heavy: true }
        Label {
            id: detailLabel
            x: 56
            y: 124
            width: 1070
            color: Theme.inkOnGold
            wrap: true
        }
        GameButton {
            x: parent.width - width - 48
            anchors.verticalCenter: parent.verticalCenter
            text: "Next"
            color: Theme.purple
            silent: true
            onClicked: lesson.next()
        }
    }
}
