#include "platform/web_engine.h"

#include <unistd.h>

#include <QLibrary>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>

bool WebEngine::Start() {
    static const bool started = [] {
        // The sandbox refuses to run as root.
        if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // It is too late to share the window's OpenGL context, so the engine has to hand over plain images.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
        // Left to the import, the library would load on the QML compiler's thread, where the engine aborts.
        return QLibrary("Qt6WebView", QT_VERSION_MAJOR).load();
    }();
    return started;
}

bool WebEngine::IsStartUpNoise(const QString& message) {
    static constexpr const char* phrases[] = {
        "Qt WebEngine seems to be initialized from a plugin",
        "QtWebEngineQuick::initialize() called with QCoreApplication object already created",
        "Qt::AA_ShareOpenGLContexts must be set before",
        "GL Type: disabled",
        "No suitable graphics backend found",
    };
    return (message.startsWith("QWebEngine") && message.contains("You should not use it as a QML type")) ||
           std::ranges::any_of(phrases, [&](const char* phrase) { return message.contains(QLatin1String(phrase)); });
}

void EngineWebViews::Show(QQuickItem* webView, const QUrl& page) {
    // Views share the engine's default storage, and one that loads while another's cache is being cleared can wait for
    // ever. The engine does not say when a clearing ends.
    for (QQuickItem* child : webView->childItems()) {
        if (!child->property("profile").isValid()) continue;
        QQmlComponent prefab(qmlEngine(webView));
        prefab.setData("import QtWebEngine\nWebEngineProfile { offTheRecord: true }", {});
        if (QObject* profile = prefab.create(qmlContext(webView))) {
            profile->setParent(webView);
            child->setProperty("profile", QVariant::fromValue(profile));
        }
        break;
    }
    webView->setProperty("url", page);
}

bool EngineWebViews::ClearCache(QQuickItem* webView) {
    // Qt WebView shows the engine's own view as its child, and only that one knows its profile.
    for (const QQuickItem* child : webView ? webView->childItems() : QList<QQuickItem*>()) {
        auto* profile = child->property("profile").value<QObject*>();
        if (profile && QMetaObject::invokeMethod(profile, "clearHttpCache")) return true;
    }
    return false;
}
