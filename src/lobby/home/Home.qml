import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

// The face of the game. Nothing here moves at rest, so an idle lobby does not repaint.
Item {
    id: home

    readonly property alias wallet: wallet

    signal profileClicked
    signal walletClicked
    signal addMoneyClicked
    signal offersClicked
    signal settingsClicked
    signal ludoOnlineClicked
    signal ludoFriendsClicked
    signal ludoComputerClicked
    signal ludoPassClicked
    signal rummyOnlineClicked
    signal rummyFriendsClicked
    signal rummyTutorialClicked
    signal tasksClicked
    signal spinClicked
    signal leaderboardClicked
    signal shopClicked
    signal shareClicked
    signal accountClicked

    anchors.fill: parent

    Picture {
        width: parent.width
        height: Math.max(parent.height, width * 2400 / 1080)
        fillMode: Image.Stretch
        source: "qrc:/art/lobby/backdrop.svg"
    }

    HomeHeader {
        id: header
        x: 32
        y: 22
        width: parent.width - 2 * x
        onProfileClicked: home.profileClicked()
        onOffersClicked: home.offersClicked()
        onSettingsClicked: home.settingsClicked()
    }
    WalletBar {
        id: wallet
        anchors { left: header.left; right: header.right; top: header.bottom; topMargin: 14 }
        onClicked: home.walletClicked()
        onAddMoneyClicked: home.addMoneyClicked()
    }

    Column {
        id: tiles

        // The tiles share the height that the screen has.
        readonly property real unit: (height - 3 * spacing - gap.height - spacing) / 100

        anchors { left: header.left; right: header.right; top: wallet.bottom; bottom: menu.top; topMargin: 30; bottomMargin: 24 }
        spacing: 16

        HeroTile {
            objectName: "ludoOnline"
            height: 32 * tiles.unit
            color: Theme.blue
            game: "ludo"
            text: "Roll, race and win!"
            onClicked: home.ludoOnlineClicked()
        }
        Row {
            id: ludoRow

            readonly property real tileWidth: (tiles.width - 2 * spacing) / 3

            height: 24 * tiles.unit
            spacing: 18

            GameTile { objectName: "ludoFriends"; width: ludoRow.tileWidth; color: Theme.pink; art: "ludo_friends"; text: "With Friends"; onClicked: home.ludoFriendsClicked() }
            GameTile { objectName: "ludoComputer"; width: ludoRow.tileWidth; color: Theme.purple; art: "ludo_computer"; text: "Vs Computer"; onClicked: home.ludoComputerClicked() }
            GameTile { objectName: "ludoPass"; width: ludoRow.tileWidth; color: Theme.orange; art: "ludo_pass"; text: "Pass & Play"; onClicked: home.ludoPassClicked() }
        }
        Item { id: gap; width: 1; height: 4 }
        HeroTile {
            objectName: "rummyOnline"
            height: 28 * tiles.unit
            color: Theme.green
            game: "rummy"
            text: "13 cards, up to 6 players"
            onClicked: home.rummyOnlineClicked()
        }
        Row {
            id: rummyRow

            readonly property real tileWidth: (tiles.width - spacing) / 2

            height: 16 * tiles.unit
            spacing: 18

            GameTile { objectName: "rummyFriends"; width: rummyRow.tileWidth; wide: true; color: Theme.red; art: "rummy_friends"; text: "Rummy with Friends"; onClicked: home.rummyFriendsClicked() }
            GameTile { objectName: "rummyTutorial"; width: rummyRow.tileWidth; wide: true; color: Theme.teal; art: "rummy_tutorial"; text: "Learn Rummy"; onClicked: home.rummyTutorialClicked() }
        }
    }

    RoundedRect {
        id: menu

        component Entry: BadgeButton { width: parent.width / 6; height: 168 }

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: -4; bottomMargin: -radius }
        height: 192 + radius
        radius: 48
        border { width: 4; color: Theme.outline }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceLight }
            GradientStop { position: 0.8; color: Theme.background }
        }

        Row {
            x: 24
            y: 16
            width: parent.width - 2 * x

            Entry { objectName: "dailyTasks"; art: "tasks"; text: "Tasks"; onClicked: home.tasksClicked() }
            Entry { objectName: "spinWheel"; art: "wheel"; text: "Spin"; onClicked: home.spinClicked() }
            Entry { objectName: "leaderboard"; art: "leaderboard"; text: "Leaders"; onClicked: home.leaderboardClicked() }
            Entry { objectName: "shop"; art: "shop"; text: "Shop"; onClicked: home.shopClicked() }
            Entry { objectName: "shareApp"; art: "share"; text: "Share"; onClicked: home.shareClicked() }
            Entry { objectName: "account"; art: "wallet"; text: "Account"; onClicked: home.accountClicked() }
        }
    }
}
