import Zerinth.Account

ListPage {
    id: page

    objectName: "ludoGames"
    title: "Ludo games"
    empty { iconName: "dice"; text: "No games yet"; hint: "Your online Ludo games are listed here." }

    GameHistoryDialog { emptyState: page.empty; recordParent: page.rows; recordPrefab: GameRow { iconName: "dice" } }
}
