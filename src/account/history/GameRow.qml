import QtQuick
import Zerinth.Account
import Zerinth.Foundation

ListRow {
    id: row

    property string iconName

    height: 170
    color: Theme.night

    GRecords { txtgamecode: code; txtmatchamount: fee; txtwinlossamount: result; txtdatetime: time }

    Icon { x: 30; anchors.verticalCenter: parent.verticalCenter; name: row.iconName; color: Theme.gold; size: 76 }
    Label { id: code; x: 132; y: 30; width: 400; heavy: true; fit: true }
    Label { id: time; x: 132; y: 94; width: 400; size: Theme.tiny; color: Theme.textMuted; fit: true }
    Label { x: 540; y: 32; width: 170; key: "Entry"; size: Theme.tiny; color: Theme.textMuted; centered: true; fit: true }
    Label { id: fee; x: 540; y: 80; width: 170; centered: true; fit: true }
    Label {
        id: result
        x: 730
        width: row.width - x - 36
        height: row.height
        horizontalAlignment: Text.AlignRight
        size: Theme.large
        heavy: true
        fit: true
    }
}
