#include "platform/web_engine.h"

#include <unistd.h>

#include <QLibrary>
#include <QNetworkCookie>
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

namespace {

/// Views share the engine's default storage, and one that loads while another's cache is being cleared can wait for
/// ever. The engine does not say when a clearing ends. So each view gets a storage of its own, once.
QObject* OwnProfile(QQuickItem* webView) {
    for (QQuickItem* child : webView->childItems()) {
        const QVariant current = child->property("profile");
        if (!current.isValid()) continue;
        if (auto* profile = current.value<QObject*>(); profile && profile->parent() == webView) return profile;
        QQmlComponent prefab(qmlEngine(webView));
        prefab.setData("import QtWebEngine\nWebEngineProfile { offTheRecord: true }", {});
        QObject* profile = prefab.create(qmlContext(webView));
        if (profile) {
            profile->setParent(webView);
            child->setProperty("profile", QVariant::fromValue(profile));
        }
        return profile;
    }
    return nullptr;
}

}  // namespace

void EngineWebViews::SetCookie(QQuickItem* webView, const QUrl& page, const QString& name, const QString& value) {
    // Qt WebView hands a cookie to the storage that the view had at first, and the storage's cookie store is no
    // property. Nothing links the engine, so its two calls are looked up in the libraries that the view has loaded.
    using CookieStoreOf = void* (*)(const QObject* profile);
    using SetCookieIn = void (*)(void* store, const QNetworkCookie& cookie, const QUrl& origin);
    static const auto cookieStoreOf = reinterpret_cast<CookieStoreOf>(
        QLibrary::resolve("Qt6WebEngineQuick", QT_VERSION_MAJOR, "_ZNK22QQuickWebEngineProfile11cookieStoreEv"));
    static const auto setCookieIn = reinterpret_cast<SetCookieIn>(QLibrary::resolve(
        "Qt6WebEngineCore", QT_VERSION_MAJOR, "_ZN21QWebEngineCookieStore9setCookieERK14QNetworkCookieRK4QUrl"));
    const QObject* profile = OwnProfile(webView);
    void* store = profile && cookieStoreOf && setCookieIn ? cookieStoreOf(profile) : nullptr;
    if (!store) return WebViews::SetCookie(webView, page, name, value);
    QNetworkCookie cookie(name.toUtf8(), value.toUtf8());
    cookie.setPath("/");
    // Only the page's host gets it, and no script of the page can read it.
    cookie.setHttpOnly(true);
    setCookieIn(store, cookie, page.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment));
}

void EngineWebViews::Show(QQuickItem* webView, const QUrl& page) {
    OwnProfile(webView);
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
