import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

// The dealer's portrait. A tap calls the next dealer to the table.
CaptionButton {
    id: button

    property int shown

    objectName: "changeDealer"
    text: "Dealer"
    iconName: "user"
    onClicked: {
        handler.OnClick()
        shown = handler.dealerNumber
        handler.dealerNumber = (shown + 1) % 3
    }

    DealerChangeHandler { id: handler; dealerNumber: 1 }
    Picture { objectName: "portrait"; x: 10; y: 4; width: parent.width - 20; height: width; source: `qrc:/art/cards/dealer_${button.shown}.svg` }
}
