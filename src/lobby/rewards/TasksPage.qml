import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    id: page

    signal ludoWanted
    signal rummyWanted
    signal sharingWanted

    objectName: "tasksPage"
    title: "Daily Tasks"
    actions: CashPill {}

    DailyTaskManager {
        dailyTaskContent: list
        emptyState: empty
        rowTemplate: TaskRow {}
        // The deed's screen opens above this page, so that back returns here.
        onCompleteNowClick: taskKey => {
            if (taskKey === "share_app")
                page.sharingWanted()
            else if (taskKey === "play_rummy")
                page.rummyWanted()
            else
                page.ludoWanted()
        }
    }

    Banner { id: banner; color: Theme.teal; art: "daily_tasks"; title: "Play and earn"; text: "Finish tasks to win cash. They start afresh every day." }
    LongList { id: list; objectName: "rows"; anchors { fill: parent; topMargin: banner.height + Theme.gap } }
    EmptyState { id: empty; anchors.centerIn: list; visible: false; iconName: "list"; text: "No tasks today"; hint: "Please try again in a little while." }
}
