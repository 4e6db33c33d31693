import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

Dialog {
    objectName: "lastHand"
    title: "Last hand"
    panelWidth: 1840

    ScrollList {
        width: parent.width
        height: Math.min(contentHeight, 770)

        ResultList {}
    }
}
