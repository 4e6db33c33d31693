import QtQuick
import Zerinth.Foundation
import Zerinth.Rummy

Dialog {
    objectName: "lastHand"
    title: "Last hand"
    panelWidth: 1840

    // Four rows at most, so that the close button stays clear of the table's buttons.
    ScrollList {
        width: parent.width
        height: Math.min(contentHeight, 528)

        ResultList {}
    }
}
