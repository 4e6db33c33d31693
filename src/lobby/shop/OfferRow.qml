import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A ticket: the offer on the left, its button on the stub.
Picture {
    id: row

    objectName: "offer"
    width: parent ? parent.width : 0
    height: 240
    fillMode: Image.Stretch
    source: "qrc:/art/lobby/ticket.svg"

    MyNotificationRecords { id: record; textTitle: title; textDetail: detail; btnView: view }

    Item {
        x: 24
        width: row.width * 0.72 - x - 20
        height: row.height - 10

        Picture { width: 150; height: parent.height; source: `qrc:/art/lobby/${record.isCoupon ? "wallet" : "price_tag"}.svg` }
        Label { id: title; x: 170; y: 24; width: parent.width - x; height: 70; size: Theme.large; color: Theme.ink; heavy: true; fit: true }
        Label { id: detail; x: 170; y: 92; width: parent.width - x; height: 116; size: Theme.tiny + 4; color: Theme.inkMuted; wrap: true }
    }
    GameButton {
        id: view
        x: row.width * 0.86 - width / 2
        y: 54
        width: 220
        height: Theme.touch
        text: record.isCoupon ? "Add" : "Play"
        color: record.isCoupon ? Theme.green : Theme.blue
    }
}
