import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Item {
    property alias tableDialog: picker.joinOwnRoomUI

    anchors.fill: parent

    RummyPlayOnline {
        id: picker
        canvas: page
        winAmountTxt: pointValue
        minimumTxt: card.result
        buttonPlus: card.plus
        buttonMinus: card.minus
        detailObj: card
    }

    SetupPage {
        id: page
        objectName: "rummyPicker"
        title: picker.isPublicTable ? "Play Online" : "Private Table"
        game: "rummy"
        art: "rummy_online"
        slogan: "Declare first and win the value of every point"
        color: Theme.green

        Item {
            width: parent.width
            height: card.height + 16

            StakeCard {
                id: card
                y: 16
                picker: picker
                stakeName: "Point value"
                resultName: "You need"

                Picture { width: 76; height: parent.height; source: "qrc:/art/sprites/0.svg" }
                Label { id: pointValue; objectName: "fee"; height: parent.height; size: 80; heavy: true }
            }
        }
        MenuRow { text: "Learn Rummy"; detail: "New to the game? Start here."; iconName: "help"; onClicked: Pickers.StartTutorial() }
        Item { width: 1; height: 1 }
        PlayButton { text: picker.isPublicTable ? "Play Now" : "Create Table"; onClicked: picker.PlayNowClick() }
    }
}
