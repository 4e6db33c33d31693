import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

Dialog {
    objectName: "lastHand"
    title: "Last Hand"
    panelWidth: 1840

    ScrollList {
        width: parent.width
        height: Math.min(contentHeight, 770)

        ResultList {}
    }
}
