import QtQuick
import Zerinth.Foundation
import Zerinth.Ludo

Item {
    id: results

    signal opened
    signal playAgain
    signal backToLobby

    component Outcome: Column {
        id: outcome

        property string picture: "trophy"
        property string text

        width: parent.width
        spacing: 12

        Item {
            width: parent.width
            height: 380

            Art {
                anchors.centerIn: parent
                width: 520
                visible: outcome.picture === "trophy"
                name: "rays"

                TransformRotator { angle: -360; duration: 16 }
            }
            Art { anchors.centerIn: parent; width: 410; height: 369; name: outcome.picture }
        }
        Label { width: parent.width; key: outcome.text; size: Theme.large; heavy: true; centered: true; wrap: true }
    }

    component Rank: ListRow {
        id: rank

        property color medal

        height: 112
        visible: false

        RoundedRect { id: disc; x: 22; y: 14; width: 84; height: width; radius: 42; color: rank.medal; border { width: 5; color: Qt.lighter(rank.medal, 1.3) } }
        Label { anchors.fill: disc; size: Theme.large; color: Theme.ink; heavy: true; centered: true }
        Label { x: 136; width: rank.width - x - 30; height: rank.height; size: Theme.large; heavy: true }
    }

    anchors.fill: parent

    UIResultDialog {
        canvas: dialog
        winPanel: win
        losePanel: lose
        robotWinPanel: robotWin
        passAndPlayPanel: passAndPlay
        passAndPlayPlayers: ranks
        coinsEarnedText: prize
        onPopupOpen: results.opened()
    }

    Dialog {
        id: dialog
        objectName: "result"
        title: lose.visible ? "You Lost" : passAndPlay.visible ? "Game Over" : "You Win!"

        Outcome {
            id: win
            objectName: "win"
            text: "The pot is yours"

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Label { visible: prize.text !== "--"; text: "₹"; size: Theme.huge; color: Theme.gold; heavy: true }
                Label { id: prize; objectName: "prize"; size: Theme.huge; color: Theme.gold; heavy: true }
            }
        }
        Outcome { id: lose; objectName: "lose"; picture: "glum_die"; text: "Better luck next time" }
        Outcome { id: robotWin; objectName: "robotWin"; text: "All your tokens are home" }
        Outcome {
            id: passAndPlay
            objectName: "passAndPlay"
            text: "Well played, everyone"

            Column {
                id: ranks
                objectName: "ranks"
                width: parent.width
                topPadding: 12
                spacing: 12

                Rank { medal: Theme.gold }
                Rank { medal: Theme.silver }
                Rank { medal: Theme.bronze }
                Rank { medal: Theme.textMuted }
            }
        }
        Row {
            spacing: Theme.gap

            GameButton { width: 370; text: "Lobby"; iconName: "home"; color: Theme.purple; silent: true; onClicked: results.backToLobby() }
            GameButton { width: 458; text: "Play Again"; iconName: "refresh"; silent: true; onClicked: results.playAgain() }
        }
    }
}
