import QtQuick
import Zerinth.Engine

// Art, drawn sharp at the size it has on screen. Give it a width and a height; animate its scale, not its size.
LazyImage {
    // For a picture that is shown enlarged.
    property real detail: 1

    fillMode: Image.PreserveAspectFit
    sourceSize: {
        const box = Qt.size(Math.max(1, Math.ceil(width * Stage.pixelScale * detail)),
                            Math.max(1, Math.ceil(height * Stage.pixelScale * detail)))
        return fillMode === Image.PreserveAspectFit ? Stage.fittedSize(source, box) : box
    }
}
