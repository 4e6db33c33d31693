import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

// The root of every scene: it carries the two audio sources, and the overlay, alerts and toast above all else.
Item {
    readonly property alias musicSource: musicSource
    readonly property alias effectSource: effectSource

    anchors.fill: parent

    CanvasResize {}
    AudioSource { id: musicSource }
    AudioSource { id: effectSource }
    UiKit { z: 1000 }
}
