import QtQuick
import Zerinth.Foundation

Picture {
    id: spinner

    width: 150
    height: width
    source: "qrc:/art/common/spinner.svg"

    NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: spinner.visible }
}
