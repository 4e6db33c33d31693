import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

ListRow {
    id: row

    readonly property bool hasMedal: view.rank >= 1 && view.rank <= Theme.medals.length
    readonly property color metal: hasMedal ? Theme.medals[view.rank - 1] : Theme.outline

    objectName: "leader"
    height: hasMedal ? 176 : 132
    border { width: hasMedal || view.isOwn ? 5 : 0; color: view.isOwn ? Theme.success : metal }
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: row.hasMedal ? Qt.tint(Theme.surfaceLight, Qt.alpha(row.metal, 0.45)) : Theme.surfaceLight }
        GradientStop { position: 0.4; color: Theme.surfaceLight }
        GradientStop { position: 1; color: Theme.surface }
    }

    LeaderboardItemView { id: view; playerNameText: name; playerScoreText: score; playerRankText: rank; playerProfileImage: avatar }

    Picture { x: 16; y: 5; width: 130; height: 162; source: row.hasMedal ? `qrc:/art/lobby/medal_${view.rank}.svg` : "" }
    Label {
        id: rank
        x: 16
        y: row.hasMedal ? 42 : 0
        width: 130
        height: 132
        size: row.hasMedal ? Theme.heading : Theme.large
        color: row.hasMedal ? Theme.inkOnGold : Theme.textMuted
        heavy: true
        centered: true
    }
    Avatar { id: avatar; x: 228 - width / 2; anchors.verticalCenter: parent.verticalCenter; width: row.height - 44; ring: row.metal }
    Label { id: name; x: 320; width: (you.visible ? you.x : star.x) - x - 16; height: row.height; size: row.hasMedal ? Theme.large : Theme.body; heavy: true }
    RoundedRect {
        id: you
        anchors { right: star.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: view.isOwn
        width: 110
        height: 54
        radius: 27
        color: Theme.success

        Label { anchors.fill: parent; key: "You"; size: Theme.tiny; color: Theme.ink; heavy: true; centered: true; fit: true }
    }
    Picture { id: star; x: score.x - 62; anchors.verticalCenter: parent.verticalCenter; width: 54; height: 54; source: "qrc:/art/common/star.svg" }
    Label { id: score; x: row.width - width - 24; width: 140; height: row.height; size: Theme.large; color: Theme.gold; heavy: true; fit: true }
}
