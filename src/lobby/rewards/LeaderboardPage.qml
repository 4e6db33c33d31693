import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    objectName: "leaderboardPage"
    title: "Leaderboard"

    UILeaderboard { leaderboardContent: list; emptyState: empty; rowTemplate: LeaderRow {} }

    Banner { id: banner; color: Theme.blue; art: "podium"; title: "Top players"; text: "Every online game earns points, and a win earns more." }
    LongList { id: list; objectName: "rows"; anchors { fill: parent; topMargin: banner.height + Theme.gap } spacing: 14 }
    EmptyState { id: empty; anchors.centerIn: list; visible: false; iconName: "trophy"; text: "No champions yet"; hint: "Play an online game and take first place!" }
}
