import Zerinth.Account
import Zerinth.Foundation

ListPage {
    id: page

    objectName: "rummyGames"
    title: "Rummy games"
    empty { iconName: "cards"; text: "No games yet"; hint: "Your Rummy hands are listed here." }

    GameHistoryDialogofRummy {
        emptyState: page.empty
        recordParent: page.rows
        recordPrefab: GameRow { iconName: "cards" }
        greenColor: Theme.success
    }
}
