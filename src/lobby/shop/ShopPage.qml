import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    id: page

    signal addMoneyClicked

    objectName: "shopPage"
    title: "Shop"
    actions: CashPill {}

    LudoShop { id: shop; notEnoughChipsPanel: notEnough }

    Picture { id: awning; x: -Theme.margin; y: 6 - Theme.margin; width: page.width; height: 150; fillMode: Image.Stretch; source: "qrc:/art/lobby/awning.svg" }
    Label { id: slogan; anchors.top: awning.bottom; width: parent.width; height: 110; key: "Choose who plays Ludo for you"; size: Theme.large; heavy: true; centered: true; fit: true }
    Grid {
        anchors { left: parent.left; right: parent.right; top: slogan.bottom; bottom: parent.bottom; topMargin: 10 }
        columns: 2
        spacing: Theme.gap

        // The server sells at these prices and no others.
        CharacterCard { ludoShop: shop; name: "Boy"; color: Theme.blue; motto: "Always first off the mark"; isDefault: true }
        CharacterCard { ludoShop: shop; name: "Girl"; color: Theme.pink; motto: "Never gives up" }
        CharacterCard { ludoShop: shop; name: "Ninja"; color: Theme.teal; motto: "Strikes without a sound"; price: 200 }
        CharacterCard { ludoShop: shop; name: "Tiger"; color: Theme.orange; motto: "King of the board"; price: 500 }
    }

    overlays: Dialog {
        id: notEnough
        objectName: "notEnough"
        title: "Not enough cash"

        Picture { width: parent.width; height: 300; source: "qrc:/art/lobby/empty_purse.svg" }
        Label { width: parent.width; key: "Characters are bought with cash. Earn some from tasks and the wheel, or add money."; centered: true; wrap: true }
        GameButton {
            width: parent.width
            text: "Add Money"
            iconName: "plus"
            onClicked: {
                notEnough.dismiss()
                page.addMoneyClicked()
            }
        }
        GameButton { width: parent.width; text: "Can't wait? Write to us"; iconName: "mail"; size: Theme.body; color: Theme.purple; onClicked: shop.OnCantWaitButtonClick() }
    }
}
