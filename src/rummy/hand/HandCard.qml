import QtQuick
import Zerinth.Rummy

CardFace {
    id: face
    objectName: "card"

    CardView { id: view; cardImage: face; button: area; jokerIcon: face.wildMark }

    MouseArea {
        id: area

        property point pressedAt
        property bool dragging

        anchors { fill: parent; topMargin: -face.lift }
        preventStealing: true
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            const pointer = mapToItem(null, mouse.x, mouse.y)
            if (!dragging && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > 24) {
                dragging = true
                view.OnBeginDrag()
            }
            if (dragging)
                view.OnDrag(mapFromItem(null, pointer))
        }
        onReleased: {
            const dragged = dragging
            dragging = false
            dragged ? view.OnEndDrag() : view.OnClick()
        }
        onCanceled: {
            dragging = false
            view.OnCancelDrag()
        }
    }
}
