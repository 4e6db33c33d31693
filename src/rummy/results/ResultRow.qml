import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

ListRow {
    id: row

    readonly property bool roomy: parent?.visibleChildren.length <= 3

    objectName: "resultRow"
    height: roomy ? 168 : 126
    border.color: result.isWinner ? Theme.gold : Qt.lighter(Theme.surfaceLight, 1.3)
    border.width: result.isWinner ? 5 : 3

    PlayerResultItem { id: result; textName: name; textPoints: points; textWinning: winning; cardsContent: hand; closeCards: closed }

    Label { id: name; x: 28; y: row.height / 2 - 52; width: 330; height: 56; size: Theme.small; heavy: true }
    Label { id: points; x: 28; y: row.height / 2 + 4; width: 330; height: 46; size: Theme.tiny; color: Theme.textMuted }
    Picture { x: 280; y: row.height / 2; width: 68; height: 51; visible: result.isWinner; source: "qrc:/art/rummy/crown.svg" }

    HandLayout {
        id: hand
        x: 376
        y: (row.height - 176 * scale) / 2
        width: (winning.x - x - 16) / scale
        scale: row.roomy ? 0.84 : 0.64
        transformOrigin: Item.TopLeft
        centered: false
    }
    Row {
        id: closed
        objectName: "closedHand"
        x: 376
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        spacing: -36

        Repeater {
            model: closed.visible ? 13 : 0

            CardFace { width: 72; height: 100; source: "qrc:/art/cards/back.svg" }
        }
    }

    Label {
        id: winning
        x: row.width - width - 28
        width: 290
        height: row.height
        color: result.isWinner ? Theme.gold : Theme.danger
        horizontalAlignment: Text.AlignRight
        heavy: true
        fit: true
    }
}
