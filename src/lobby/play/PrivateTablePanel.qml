import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Dialog {
    objectName: "privateTable"
    title: "Your table is ready"

    JoinOwnRoomDialog { id: table; txtCode: code; txtStake: stake }

    Label { id: stake; objectName: "stake"; width: parent.width; heavy: true; centered: true; fit: true }
    RoundedRect {
        width: parent.width
        height: 220
        radius: 44
        color: Theme.night
        border { width: 5; color: Theme.gold }

        Label { y: 20; width: parent.width; key: "Table code"; size: Theme.small; color: Theme.textMuted; centered: true }
        Label { id: code; objectName: "tableCode"; x: 30; y: 66; width: parent.width - 2 * x; height: 136; size: 120; font.letterSpacing: 14; color: Theme.gold; heavy: true; centered: true; fit: true }
    }
    Label { width: parent.width; key: "Send the code to your friends, then take your seat."; size: Theme.small; color: Theme.textMuted; centered: true; wrap: true }
    GameButton { objectName: "shareCode"; width: parent.width; text: "Share"; iconName: "share"; color: Theme.green; onClicked: table.CreatedRoomShare() }
    GameButton { objectName: "joinTable"; width: parent.width; text: "Join Table"; iconName: "play"; onClicked: table.JoinRoom() }
}
