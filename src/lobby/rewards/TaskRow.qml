import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Picture {
    id: row

    objectName: "task"
    width: parent ? parent.width : 0
    height: 264
    fillMode: Image.Stretch
    source: "qrc:/art/lobby/task_open.svg"

    DailyTaskItem {
        id: task
        descriptionText: description
        rewardText: reward
        progressText: progress
        collectButton: collect
        completeNowButton: completeNow
        redeemedText: redeemed
        thumbIcon: thumb
        completedBgSprite: "qrc:/art/lobby/task_done.svg"
    }

    Picture { id: thumb; objectName: "thumb"; x: 40; y: 40; width: 170; height: 170; source: "qrc:/art/lobby/thumb.svg" }
    Picture { x: 45; y: 16; width: 160; height: 112; visible: reward.visible; source: "qrc:/art/lobby/prize.svg" }
    Label { id: reward; x: 10; y: 126; width: 230; height: 112; size: 46; lineHeight: 0.9; color: Theme.gold; heavy: true; centered: true }

    Label { id: description; x: 276; y: 18; width: row.width - x - 30; height: 84; heavy: true; fit: true }
    RoundedRect {
        anchors { left: description.left; right: collect.left; rightMargin: 24; verticalCenter: collect.verticalCenter }
        height: 60
        radius: 30
        color: Theme.night

        RoundedRect {
            x: 5
            y: 5
            visible: task.fraction > 0
            width: Math.max(height, task.fraction * (parent.width - 2 * x))
            height: parent.height - 2 * y
            radius: height / 2
            color: Theme.green
            border { width: 3; color: Theme.ludoGreen }
        }
        Label { id: progress; anchors.fill: parent; size: Theme.small; heavy: true; centered: true }
    }
    GameButton { id: collect; x: row.width - width - 28; y: 108; width: 350; height: Theme.touch; text: "Collect"; silent: true }
    GameButton { id: completeNow; anchors.fill: collect; text: "Complete Now"; size: Theme.body; color: Theme.blue }
    Label { id: redeemed; anchors.fill: collect; key: "Redeemed"; size: Theme.large; color: Theme.success; heavy: true; centered: true; fit: true }
}
