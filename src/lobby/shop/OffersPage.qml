import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

Page {
    id: page

    function show() { screen.onShow() }

    objectName: "offersPage"
    title: "Offers"

    NotificationScreen { id: screen; canvas: page; noDataObj: empty; container: list; defaultObj: OfferRow {} }

    Banner { id: banner; color: Theme.pink; art: "gift"; title: "Treats for you"; text: "Cheaper tables, and a bonus when you add money." }
    Column {
        anchors { fill: parent; topMargin: banner.height + Theme.gap }

        // Rows of an earlier load stay below it.
        EmptyState { id: empty; anchors.horizontalCenter: parent.horizontalCenter; topPadding: 160; bottomPadding: 60; visible: false; iconName: "gift"; text: "No offers right now"; hint: "Please try again in a little while." }
        LongList { id: list; objectName: "rows"; width: parent.width; height: parent.height - y }
    }
}
