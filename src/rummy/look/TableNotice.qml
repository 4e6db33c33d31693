import QtQuick
import Zerinth.Foundation

// A message on the felt about the whole table; hidden at first.
RoundedRect {
    id: notice

    property string iconName
    property string title
    property string detail

    anchors.horizontalCenter: parent.horizontalCenter
    width: 980
    height: 200
    visible: false
    radius: 48
    color: Theme.surface
    border { width: 5; color: Theme.gold }

    PopupAnimation {}

    Icon { x: 48; anchors.verticalCenter: parent.verticalCenter; name: notice.iconName; color: Theme.gold; size: 112 }
    Label { x: 196; y: notice.height / 2 - 64; width: parent.width - 236; height: 68; key: notice.title; size: Theme.large; heavy: true; fit: true }
    Label { x: 196; y: notice.height / 2 + 6; width: parent.width - 236; height: 54; key: notice.detail; size: Theme.small; color: Theme.textMuted; fit: true }
}
