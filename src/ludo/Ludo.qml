import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Ludo
import Zerinth.Network
import Zerinth.Table

Scene {
    id: scene

    component Note: Label { size: Theme.tiny; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }

    component LeaveDialog: Dialog {
        id: dialog

        property string question
        property bool forStakes

        signal confirmed

        Label { width: parent.width; key: dialog.question; size: Theme.large; heavy: true; centered: true; wrap: true }
        Label { width: parent.width; visible: dialog.forStakes; key: "Leaving a running game forfeits your entry fee."; size: Theme.small; color: Theme.textMuted; centered: true; wrap: true }
        Row {
            spacing: Theme.gap

            GameButton { width: 414; text: "No"; color: Theme.purple; onClicked: dialog.dismiss() }
            GameButton { width: 414; text: "Yes"; color: Theme.red; silent: true; onClicked: dialog.confirmed() }
        }
    }

    LudoController {
        slots: [seat0.view, seat3.view, seat2.view, seat1.view]
        potAmount: pot
        timeoutIndicatorNormal: Theme.night
        timeoutIndicatorHighlight: Theme.ludoRed
        musicAudioSource: scene.musicSource
        soundEffectAudioSource: scene.effectSource
        waitingForPlayerPanel: waitingSign
        noInternetPanel: reconnecting
        privateWaitingPlayers: waitingRoom.seats
        startPrivateGameButton: waitingRoom.startButton
        countDownView: countDown.view
    }
    ColorSelector {
        bordRectTransform: board.picture
        blueIndicator: "qrc:/art/ludo/rings/Blue.svg"
        greenIndicator: "qrc:/art/ludo/rings/Green.svg"
        yellowIndicator: "qrc:/art/ludo/rings/Yellow.svg"
        redIndicator: "qrc:/art/ludo/rings/Red.svg"
        player1: seat0.view
        player2: seat1.view
        player3: seat2.view
        player4: seat3.view
    }
    UILudo {
        id: mode
        hideOfflinePanels: [onlineBar, chatButton, chat]
        showOfflinePanels: [offlineTitle]
        onShowPrivateRoomPanel: waitingRoom.visible = true
        onHidePrivateRoomPanel: waitingRoom.visible = false
    }
    InputManager { id: input }
    UIWaitPrivateRoom { id: privateRoom }
    BackHandler { onPressed: leave.Open() }

    Backdrop {}

    Item {
        anchors { left: board.left; right: board.right }
        y: 18 + (scene.height - 1920) / 8

        IconButton { objectName: "leave"; iconName: "back"; onClicked: leave.Open() }
        IconButton { objectName: "changeTable"; anchors.right: parent.right; iconName: mode.offline ? "refresh" : "swap"; onClicked: changeTable.Open() }
        Label {
            id: offlineTitle
            anchors.horizontalCenter: parent.horizontalCenter
            height: Theme.touch
            visible: false
            key: mode.robot ? "Vs Computer" : "Pass & Play"
            size: Theme.heading
            color: Theme.gold
            heavy: true
        }
        Item {
            id: onlineBar
            width: parent.width

            RoundedRect {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 420
                height: 110
                radius: 55
                color: Theme.well
                border { width: 5; color: Theme.gold }

                Art { x: -14; y: -22; width: 140; name: "pot" }
                Label { id: pot; objectName: "pot"; anchors { fill: parent; leftMargin: 120; rightMargin: 36 } text: "₹0"; size: Theme.heading; color: Theme.gold; heavy: true; centered: true; fit: true }
            }
            SignalBars { x: parent.width - Theme.touch - width - 24; y: 24; height: 76 }
            RoundedRect {
                y: 146
                width: parent.width
                height: 60
                radius: 30
                color: Qt.alpha(Theme.night, 0.6)

                Note { objectName: "roomCode"; x: 30; HandIdTextBinder { isLudo: true } }
                Note { objectName: "clock"; x: (parent.width - width) / 2; color: Theme.text; TimeTextBinder {} }
                Note { objectName: "roomFee"; x: parent.width - width - 30; RoomBootTextBinder {} }
            }
        }
    }

    LudoBoard { id: board; anchors.centerIn: parent }

    TurnPrompt {
        id: prompt
        anchors.horizontalCenter: parent.horizontalCenter
        y: board.y + board.height + 296 + (scene.height - 1920) / 6
        seat: [seat0, seat1, seat2, seat3].find(seat => seat.hasTurn) ?? null
    }
    IconButton { id: chatButton; objectName: "openChat"; anchors.right: board.right; y: prompt.y; iconName: "chat"; color: Theme.blue; onClicked: chat.Load().dialog.visible = true }

    Item {
        anchors.fill: parent

        Seat { id: seat0; place: 0; board: board }
        Seat { id: seat1; place: 1; board: board }
        Seat { id: seat2; place: 2; board: board }
        Seat { id: seat3; place: 3; board: board }
    }

    CountDownBanner { id: countDown; anchors.centerIn: board }
    Raised {
        id: waitingSign
        objectName: "waitingForPlayers"
        anchors.centerIn: board
        width: 760
        height: mode.privateRoom ? 320 : 160
        visible: false
        radius: 56
        color: Theme.surface

        Spinner { x: 34; y: 24; width: 100 }
        Label { x: 160; width: 570; height: 148; key: "Waiting for players"; size: Theme.large; heavy: true; fit: true }
        GameButton { x: 160; y: 148; width: 440; visible: mode.privateRoom; text: "Start Game"; iconName: "play"; onClicked: privateRoom.OnStartGameClick() }
    }

    // The chat and the results are not needed for the table's first frame.
    LazyPanel { id: chat; afterFirstFrame: true; Chat {} }
    WaitingRoom { id: waitingRoom; privateRoom: mode.privateRoom; room: privateRoom; onDismissed: input.OnBackToLobbyClick() }
    LazyPanel {
        afterFirstFrame: true

        ResultDialogs {
            onOpened: {
                if (chat.panel)
                    chat.panel.dialog.visible = false
                leave.Close()
                changeTable.Close()
            }
            onPlayAgain: input.OnChangeTable()
            onBackToLobby: input.OnBackToLobbyClick()
        }
    }
    LazyPanel {
        id: leave

        LeaveDialog { title: "Leave Table"; question: "Go back to the lobby?"; forStakes: mode.stakeAtRisk; onConfirmed: input.OnBackToLobbyClick() }
    }
    LazyPanel {
        id: changeTable

        LeaveDialog {
            title: mode.offline ? "New Game" : "Change Table"
            question: mode.offline ? "Start this game over?" : "Move to another table?"
            forStakes: mode.stakeAtRisk
            onConfirmed: input.OnChangeTable()
        }
    }
    ReconnectPanel { id: reconnecting }
}
