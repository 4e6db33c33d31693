import QtQuick
import QtWebView
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Lobby

// On a phone the web view is drawn above everything of ours, so nothing lies over it while it shows.
Page {
    id: page

    required property PaytmController controller
    property bool hasLoaded
    property bool hasFailed

    objectName: "paymentPage"
    title: "Add Money"
    visible: true
    hidesItself: false
    actions: Spinner { width: 90; visible: web.loading && web.visible }
    onDismissed: controller.Close()

    Spinner { objectName: "pageSpinner"; anchors.centerIn: parent; visible: !page.hasLoaded && !page.hasFailed }
    EmptyState { anchors.centerIn: parent; visible: page.hasFailed; iconName: "offline"; text: page.controller.failureText; hint: page.controller.failureHint }
    Item {
        anchors { fill: parent; margins: -Theme.margin; topMargin: 6 - Theme.margin }

        // The view measures itself in window pixels, so the scale of the canvas is undone for it.
        WebView {
            id: web

            readonly property real canvasScale: Stage.pixelScale / Screen.devicePixelRatio

            objectName: "webView"
            width: parent.width * canvasScale
            height: parent.height * canvasScale
            scale: 1 / canvasScale
            transformOrigin: Item.TopLeft
            visible: page.hasLoaded && !page.hasFailed
            onUrlChanged: page.controller.OnNavigation(url)
            onLoadingChanged: request => {
                page.controller.OnLoad(page, request.status === WebView.LoadStartedStatus, request.status === WebView.LoadSucceededStatus)
                if (request.status === WebView.LoadSucceededStatus)
                    page.hasLoaded = true
                page.hasFailed = request.status === WebView.LoadFailedStatus
            }
        }
    }
}
