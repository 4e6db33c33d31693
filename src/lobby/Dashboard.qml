import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Lobby
import Zerinth.Network

Scene {
    id: scene

    DashboardController { musicAudioSource: scene.musicSource; soundEffectAudioSource: scene.effectSource }
    DashboardUI {
        id: dashboard
        noInternetPanel: reconnecting
        coinsTarget: home.wallet.coin
        onEscapeClick: exitQuestion.Open()
        onProfileClick: profile.Open()
    }
    UIMainMenu { id: mainMenu }
    OnlinePlayerScreen { id: waiting; canvasObj: waitingList }
    AcceptCoinsDialog { id: gift; panel: freeCoins }
    TableNotice {}
    BackHandler { onPressed: dashboard.escapeClick() }

    Home {
        id: home
        onProfileClicked: dashboard.ProfileClick()
        onWalletClicked: profileDetails.Open()
        onLudoOnlineClicked: Pickers.ShowLudo(true)
        onLudoFriendsClicked: ludoFriends.Open()
        onLudoComputerClicked: robots.Open()
        onLudoPassClicked: passAndPlay.Open()
        onRummyOnlineClicked: Pickers.ShowRummy(true)
        onRummyFriendsClicked: rummyFriends.Open()
        onRummyTutorialClicked: Pickers.StartTutorial()
        onAccountClicked: account.Open()
        onShareClicked: mainMenu.OnShareButtonClick()
        onTasksClicked: tasks.Open()
        onSpinClicked: wheel.Open()
        onLeaderboardClicked: leaderboard.Open()
        onShopClicked: shop.Open()
        onOffersClicked: offers.Load().show()
        onAddMoneyClicked: payment.Action_OpenPaytm("")
        onSettingsClicked: settings.Open().showGame()
    }

    // Every screen above the home. Each is made when it is first opened, and the one opened last lies on top.
    Item {
        anchors.fill: parent

        LazyPanel { id: exitQuestion; ExitQuestion { onConfirmed: dashboard.OnExitYesClick() } }
        LazyPanel {
            id: profile
            ProfilePanel {
                onDetailsClicked: profileDetails.Open()
                onFacebookClicked: dashboard.LinkFacebookClick()
                onAppleClicked: dashboard.LinkAppleClick()
            }
        }
        LazyPanel { id: profileDetails; ProfileDetailPage {} }
        LazyPanel { id: account; source: "home/AccountMenu.qml" }

        LazyPanel { objectName: "UIPlayOnline"; LudoPicker { tableDialog: privateTable; onWaitingListClicked: waiting.Show() } }
        LazyPanel { objectName: "RummyPlayOnline"; RummyPicker { tableDialog: privateTable } }
        LazyPanel { id: waitingList; WaitingListPage { source: waiting } }
        LazyPanel { id: ludoFriends; LudoFriendsPage { tableDialog: privateTable } }
        LazyPanel { id: rummyFriends; RummyFriendsPage {} }
        LazyPanel { id: privateTable; PrivateTablePanel {} }
        LazyPanel { id: robots; RobotPage {} }
        LazyPanel { id: passAndPlay; PassAndPlayPage {} }

        LazyPanel {
            id: freeCoins
            FreeCoinsPanel {
                onDismissed: {
                    gift.OnClaimButtonClick()
                    home.wallet.showCollected()
                }
            }
        }
        LazyPanel {
            id: tasks
            TasksPage {
                onLudoWanted: Pickers.ShowLudo(true)
                onRummyWanted: Pickers.ShowRummy(true)
                onSharingWanted: settings.Open().showSharing()
            }
        }
        LazyPanel { id: wheel; WheelPage {} }
        LazyPanel { id: leaderboard; LeaderboardPage {} }
        LazyPanel { id: shop; ShopPage { onAddMoneyClicked: payment.Action_OpenPaytm("") } }
        LazyPanel { id: offers; OffersPage {} }
        LazyPanel { id: settings; SettingsPage {} }
    }

    Item { anchors.fill: parent; PaytmController { id: payment } }
    ReconnectPanel { id: reconnecting }
}
