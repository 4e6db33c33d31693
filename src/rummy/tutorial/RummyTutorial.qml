import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Rummy

Scene {
    id: scene

    readonly property int step: controller.currentTutorialStep

    component TutorialSeat: SeatPlate {
        required property point centre

        x: centre.x - width / 2
        y: centre.y - height / 2
    }

    RummyTutorialController {
        id: controller
        playerPlace: [
            UserDetail { obj: ownSeat; nameTxt: ownSeat.nameLabel; chipsTxt: ownSeat.chipsLabel },
            UserDetail { userName: "Coach Meera"; obj: coachSeat; nameTxt: coachSeat.nameLabel; chipsTxt: coachSeat.chipsLabel }
        ]
        otherPlayersIndex: [1]
        initialOwnCard: "SPADES CARD_2,SPADES CARD_3,SPADES CARD_8,SPADES CARD_10,SPADES JACK"
                        + "|HEARTS CARD_2,HEARTS CARD_5,HEARTS CARD_10,HEARTS KING"
                        + "|DIAMONDS CARD_10,DIAMONDS KING|CLUBS CARD_2,CLUBS CARD_7"
        jokerCardStr: "HEARTS CARD_7"
        // One for each step; the steps that only point have none.
        stepInfoMessage: [
            "You get 13 cards. Be the first to arrange them all into sequences and sets.",
            "Every turn begins with a draw. This ace fits your 2 and 3 of spades: tap the open pile.",
            "Tap the ace, 2 and 3 of spades, then press Group.",
            "A green label means that the group counts. Turn them all green to win.",
            "",
            "Two sequences are made. The rest of your cards may be sets or more sequences.",
            "",
            "",
            "",
            "",
            "",
            "Three groups are green. One more to go.",
            "",
            "",
            "The 10 of clubs is just what you need. Tap the open pile.",
            "Tap the three 10s, then press Group.",
            "Thirteen cards are in green groups, and one is left over.",
            ""
        ]
        lstOfYellowDialogMessage: [
            YellowDialogMessage {
                titleString: "That is a pure sequence"
                detailString: "A sequence is three or more cards in a row, all of one suit. It is pure when no joker "
                              + "stands in for a card. You cannot win without one, so make it first."
            },
            YellowDialogMessage {
                titleString: "Jokers fill the gaps"
                detailString: "A 7 was turned up as the wild card, so in this hand every 7 is a joker and can stand for "
                              + "any card. You need a second sequence to win, and this one may use jokers."
            },
            YellowDialogMessage {
                titleString: "That is a set"
                detailString: "A set is three or four cards of one rank, each of a different suit. Jokers may help "
                              + "here too. Sets count only once you have your two sequences."
            },
            YellowDialogMessage {
                titleString: "You are ready to declare"
                detailString: "The others then pay for their loose cards: 10 points for an ace or a picture, the number "
                              + "for the rest. Check your labels first, for a wrong declaration costs you 80 points."
            }
        ]
        infoPanel: info
        infoText: info.label
        discardPileObj: felt.openPile
        cardImage: felt.openCard
        jokerCardImage: felt.cutCard
        jokerIcon: felt.openCard.wildMark
        backCard: felt.deckCard
        backCardPrefab: CardFace { source: felt.deckCard.source }
        spawnArea: flights
        handObj: pointer
        btnDrop: actions.drop
        btnDiscard: actions.discard
        btnDeclare: actions.declare
        btnGroup: actions.group
        btnConfirm: actions.confirm
        yellowDialog: lesson
        yellowDialogTitle: lesson.titleLabel
        yellowDialogMessageText: lesson.detailLabel
        gameCompleteDialog: complete
    }
    BackHandler { onPressed: controller.OnBackToLobbyClick() }

    TableFelt {
        id: felt
        // A card that has been taken leaves only a trace on the pile.
        openCard.opacity: openCard.enabled ? 1 : 0.2
        onClosedDeckClicked: controller.OnCloseCardClick()
        onOpenPileClicked: if (openCard.enabled) controller.OnDiscardPileClick()

        TutorialSeat { id: ownSeat; objectName: "ownSeat"; centre: felt.seatCentres[0]; wide: true }
        TutorialSeat { id: coachSeat; centre: felt.seatCentres[3]; ring.visible: scene.step === 8 || scene.step === 14 }

        HintBar {
            id: info
            objectName: "info"
            anchors.horizontalCenter: parent.horizontalCenter
            y: felt.messageY - height / 2
            visible: false
            urgent: pointer.visible
        }

        HandLayout {
            objectName: "hand"
            x: felt.handArea.x
            y: felt.handArea.y
            width: felt.handArea.width
            height: felt.handArea.height

            TutorialCardSorter {
                cardsConfig: Cards {}
                rummyConfig: RummyConfigs { colorValid: Theme.green; colorInvalid: Theme.red; colorAlert: Theme.orange }
                cardGroupPrefab: CardGroupFrame {}
                defaultCard: CardFace {
                    id: face

                    TutorialCardView { cardImage: face; jokerIcon: face.wildMark; button: tap }
                    Tappable { id: tap; anchors.fill: parent; silent: true }
                }
                moveCardPlaceObj: landing
                cardWidth: Theme.cardWidth
                cardHeight: Theme.cardHeight
            }
        }
        Item { id: landing; x: felt.handArea.right - Theme.cardWidth / 2; y: felt.handArea.y + Theme.cardHeight / 2 }
        Item { id: flights; objectName: "flights"; anchors.fill: parent }

        LessonPanel {
            id: lesson
            objectName: "lesson"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 192
            onNext: controller.OnNextButtonClick()
        }
    }

    ActionButtons {
        id: actions
        drop { silent: true; onClicked: controller.OnDropClick() }
        discard { silent: true; onClicked: controller.OnDiscardPileClick() }
        declare { silent: true; onClicked: controller.OnDeclareClick() }
        group { silent: true; onClicked: controller.OnGroupClick() }
        confirm { silent: true; onClicked: controller.OnConformClick() }
    }

    CaptionButton {
        objectName: "leave"
        x: 20
        y: 4
        text: "Leave"
        iconName: "exit"
        color: Theme.red
        silent: true
        onClicked: controller.OnBackToLobbyClick()
    }
    Column {
        x: scene.width - width - Theme.margin
        y: 24
        spacing: 10

        Label { anchors.right: parent.right; key: "How to play"; size: Theme.small; heavy: true }
        RoundedRect {
            width: 300
            height: 20
            radius: 10
            color: Theme.night

            RoundedRect {
                width: parent.width * scene.step / controller.stepCount
                height: parent.height
                radius: parent.radius
                color: Theme.gold
            }
        }
    }

    PointingHand { id: pointer; objectName: "pointer"; visible: false }

    Dialog {
        id: complete
        objectName: "complete"
        title: "You won!"
        panelWidth: 1200
        closable: false
        hidesItself: false
        onDismissed: controller.OnBackToLobbyClick()

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 150; source: "qrc:/art/rummy/crown.svg" }
        Label {
            width: parent.width
            key: "Draw, group, discard. Declare when you have two sequences, one of them pure, and no loose cards."
            wrap: true
            centered: true
        }
        Label {
            width: parent.width
            key: "At a real table, press Confirm after Declare. With a poor hand you can Drop: it costs 20 points before your first draw and 40 later."
            size: Theme.small
            color: Theme.textMuted
            wrap: true
            centered: true
        }
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Back to lobby"
            silent: true
            onClicked: controller.OnBackToLobbyClick()
        }
    }
}
