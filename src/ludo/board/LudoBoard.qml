import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

// Only the picture turns with the own colour; the paths and tokens stay with the seats.
Item {
    id: board

    readonly property int cell: 66
    readonly property alias picture: picture
    readonly property alias yards: yards
    readonly property alias tokens: tokens

    width: 15 * cell + 34
    height: width

    LudoPathManager { tokenViews: tokens }

    Raised { width: board.width; height: board.height + depth; radius: 50; depth: 12; color: Theme.gold }
    RoundedRect { anchors { fill: picture; margins: -5 } radius: 38; color: Theme.inkOnGold }
    Picture { id: picture; anchors.fill: tokens; source: "qrc:/art/ludo/board.svg" }
    Item { id: yards; anchors.fill: tokens }
    Item {
        id: tokens
        objectName: "tokens"
        anchors.centerIn: parent
        width: 15 * board.cell
        height: width

        TokenSortManager {}
    }
}
