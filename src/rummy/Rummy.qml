import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Network
import Zerinth.Rummy
import Zerinth.Table

Scene {
    id: scene

    RummyController {
        cardSpawnPosition: felt.closedDeck
        cards: Cards {}
        configs: RummyConfigs {
            card: HandCard {}
            dummyCard: RoundedRect {
                objectName: "placeholder"
                z: 1
                radius: 14
                color: Qt.alpha(Theme.night, 0.55)
                border { width: 5; color: Theme.gold }
            }
            backCard: felt.deckCard.source
            backCardPrefab: CardFace { objectName: "backCard"; source: felt.deckCard.source }
            cardGroupView: CardGroupFrame {
                id: group

                CardGroupLabelView { id: label; imageBackground: group.labelBackground; textDescription: group.labelText }
                CardGroupView { cardsContent: group.cards; labelObject: label; cardWidth: Theme.cardWidth; cardHeight: Theme.cardHeight }
            }
            playerViewPrefab: Seat {}
            colorValid: Theme.green
            colorInvalid: Theme.red
            colorAlert: Theme.amber
        }
        musicAudioSource: scene.musicSource
        soundEffectAudioSource: scene.effectSource
        spawnArea: flights
        dealerView: dealer
        waitingForPlayerPanel: waiting
        declaringPanel: declaring
        noInternetPanel: reconnecting
        countDownView: countDown.view
        discardPile: discardPile
        stack: felt.closedDeck
        jokerCard: felt.cutCard
        showSpot: felt.showSpot
    }
    InputManager { id: input }
    DistributeCardManager {}
    CardActionsManager {
        txtDropAmount: actions.drop.label
        btnDrop: actions.drop
        btnDiscard: actions.discard
        btnDeclare: actions.declare
        btnGroup: actions.group
        btnConfirm: actions.confirm
    }
    SitOutHandler { toggle: sitOut }
    TurnHint { id: hint; text: hintBar.label }
    BackHandler { onPressed: leaveDialog.Open().switching = false }

    TableFelt {
        id: felt
        closedDeck.glowing: hint.prompt === TurnHint.Draw
        openPile.glowing: hint.prompt === TurnHint.Draw || hint.prompt === TurnHint.Discard
        showSpot.glowing: hint.prompt === TurnHint.Discard
        onClosedDeckClicked: input.OnRequestCardFromStack()
        onOpenPileClicked: input.OnRequestCardFromDiscardPile()

        Item {
            anchors.fill: parent
            parent: felt.openPile

            DiscardPile { id: discardPile; cardImage: felt.openCard; jokerIcon: felt.openCard.wildMark }
            DiscardCard {}
        }

        Item {
            anchors.fill: parent

            SlotsManager { staticPosition: true }

            Repeater {
                model: felt.seatCentres.length

                SeatSlot {
                    required property int index

                    number: index
                    centres: felt.seatCentres
                    inviting: hint.prompt === TurnHint.TakeSeat
                }
            }
        }

        Label {
            objectName: "handId"
            x: 140
            y: felt.messageY - height / 2
            size: Theme.tiny
            opacity: 0.85

            HandIdTextBinder { isRummy: true; textFormat: "Hand #{0}" }
        }
        HintBar {
            id: hintBar
            objectName: "hint"
            anchors.horizontalCenter: parent.horizontalCenter
            y: felt.messageY - height / 2
            visible: hint.prompt !== TurnHint.None
            urgent: hint.isMyMove
        }
        TableNotice {
            id: declaring
            objectName: "declaring"
            y: 246
            height: 294
            iconName: "trophy"
            title: "A winning hand has been shown"
            detail: "Everyone else lays down their cards now."
        }
        TableNotice {
            id: waiting
            objectName: "waiting"
            y: 630
            iconName: "users"
            title: "Waiting for players.."
            detail: "The hand starts when two are ready to play."
        }
        CountDownBanner {
            id: countDown
            anchors.horizontalCenter: parent.horizontalCenter
            y: 660

            CountDownManager {}
        }

        Item {
            objectName: "handLayer"
            anchors.fill: parent

            HandLayout {
                objectName: "hand"
                x: felt.handArea.x
                y: felt.handArea.y
                width: felt.handArea.width
                height: felt.handArea.height

                CardsSorter { id: sorter }
            }
        }
        Item { id: flights; objectName: "flights"; anchors.fill: parent }
    }

    ActionButtons {
        id: actions
        drop.onClicked: sorter.OnDropClick()
        discard.onClicked: sorter.OnDiscardClick()
        declare.onClicked: sorter.OnDeclareClick()
        group.onClicked: sorter.OnGroupClick()
        confirm.onClicked: sorter.OnConfirmClick()
    }

    Item {
        x: 36
        y: scene.height - 138

        SwitchToggle { id: sitOut; objectName: "sitOut"; width: 260; text: "Sit out"; size: Theme.tiny; silent: true }
        SignalBars { x: 316; y: 10; height: 60 }
        Label { x: 306; y: 74; width: 70; key: "Seat"; size: Theme.tiny; color: Theme.textMuted; fit: true }
        Label { objectName: "seatNumber"; x: 378; y: 74; size: Theme.tiny; MySlotTextBinder {} }
    }

    ResultPanel {}

    Row {
        x: 20
        y: 4
        spacing: 16

        CaptionButton { objectName: "leave"; text: "Leave"; iconName: "exit"; color: Theme.red; onClicked: leaveDialog.Open().switching = false }
        CaptionButton { objectName: "changeTable"; text: "Switch"; iconName: "swap"; onClicked: leaveDialog.Open().switching = true }
        DealerButton { id: dealer }
    }
    Row {
        x: scene.width - width - 20
        y: 4
        spacing: 16

        CaptionButton { objectName: "openDiscards"; text: "Discards"; iconName: "cards"; onClicked: discards.Open() }
        CaptionButton { objectName: "openLastHand"; text: "Last hand"; iconName: "trophy"; onClicked: lastHand.Open() }
        CaptionButton { objectName: "openHistory"; text: "History"; iconName: "list"; onClicked: history.Open() }
    }

    Item {
        anchors.fill: parent

        LazyPanel { id: discards; source: "results/DiscardHistoryDialog.qml" }
        LazyPanel { id: lastHand; source: "results/LastHandDialog.qml" }
        LazyPanel { id: history; source: "results/HandHistoryDialog.qml" }
        LazyPanel {
            id: leaveDialog

            LeaveDialog { onConfirmed: switching ? input.OnChangeTable() : input.OnBackToLobbyClick() }
        }
    }

    ReconnectPanel { id: reconnecting }
}
