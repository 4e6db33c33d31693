import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// A quarter of the shop's grid.
Raised {
    id: card

    property alias ludoShop: item.ludoShop
    property string name
    property string motto
    property int price
    property bool isDefault

    objectName: `card${name}`
    width: (parent.width - parent.spacing) / 2
    height: (parent.height - parent.spacing) / 2
    radius: 48
    depth: 14

    LudoShopItem {
        id: item
        button: button
        buttonText: button
        selectedText: selected
        inventoryCategory: "Character"
        inventoryId: card.name
        price: card.price
        freeWithGame: card.price === 0
        defaultSelected: card.isDefault
    }

    Picture { anchors.centerIn: portrait; width: parent.width - 12; height: width; source: "qrc:/art/lobby/beams.svg" }
    Picture {
        id: portrait
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: plate.top; topMargin: 36 }
        source: `qrc:/art/ludo/portraits/${card.name}.svg`
    }
    RoundedRect {
        id: plate
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 274
        radius: 38
        color: Qt.darker(card.color, 2)

        Label { y: 8; width: parent.width; height: 68; key: card.name; size: Theme.large + 4; heavy: true; centered: true }
        Label { x: 16; y: 74; width: parent.width - 2 * x; height: 44; key: card.motto; size: Theme.tiny; centered: true; fit: true }
        GameButton {
            id: button
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: Theme.touch
            iconName: item.owned ? "" : "lock"
            color: item.owned ? Theme.purple : Theme.gold
            silent: true
            onClicked: item.OnButtonClick()
        }
        Row {
            id: selected
            anchors.centerIn: button
            spacing: 14

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.success }
            Label { key: "Selected"; size: Theme.large; color: Theme.success; heavy: true }
        }
    }
    RoundedRect { anchors { fill: parent; margins: -4 } visible: selected.visible; radius: 52; color: "transparent"; border { width: 10; color: Theme.gold } }
    RoundedRect {
        x: -8
        y: -8
        visible: !item.owned
        width: 180
        height: 80
        radius: 28
        rotation: -7
        color: Theme.gold
        border { width: 4; color: Theme.paper }

        Label { anchors.fill: parent; text: `₹${card.price}`; size: Theme.large; color: Theme.inkOnGold; heavy: true; centered: true }
    }
}
