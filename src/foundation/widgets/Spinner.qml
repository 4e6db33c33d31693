import QtQuick
import Zerinth.Foundation

Picture {
    width: 150
    height: width
    source: "qrc:/art/common/spinner.svg"

    RotateObj { speed: -330 }
}
