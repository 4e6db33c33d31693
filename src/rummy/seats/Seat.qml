import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Rummy

SeatPlate {
    id: seat
    objectName: view.isSelf ? "mySeat" : "seat"
    wide: view.isSelf
    number: parent?.number ?? 0

    RummyPlayerView {
        id: view
        userName: seat.nameLabel
        playerLastAction: seat.actionLabel
        playerChips: seat.chipsLabel
        playerPoints: seat.pointsLabel
        playerOverlay: overlay
        progress: seat.ring
        crownImage: seat.crown
        winningParticles: stars
        dealerSymbol: seat.dealerMark
    }

    RoundedRect { id: overlay; anchors.fill: parent; radius: width / 2; color: Theme.scrim }

    Item {
        id: stars
        objectName: "winningParticles"
        anchors.fill: parent
        visible: false

        ParticleSystem {
            burst: 12
            rateOverTime: 9
            duration: 2.5
            lifetime: 1.1
            speed: 1.6
            gravity: 0.8
            spin: 300
            fadeOut: true
            playOnEnable: true
            particle: Picture { width: 48; height: 48; source: "qrc:/art/common/star.svg" }
        }
    }
}
