/*
 * Reaches the web view by property and method name through Qt's meta-object system, and opens the
 * app's settings page through the bridge's own `StartActivity`.
 */
#include "platform/device.h"

#include <QQuickItem>
#include <QUrl>

#include "engine/log.h"

void WebViews::Show(QQuickItem* webView, const QUrl& page) { webView->setProperty("url", page); }

void WebViews::SetCookie(QQuickItem* webView, const QUrl& page, const QString& name, const QString& value) {
    // Just the host is passed on, so the page's path does not limit the cookie.
    QMetaObject::invokeMethod(webView, "setCookie", Q_ARG(QString, page.host()), Q_ARG(QString, name),
                              Q_ARG(QString, value));
}

void AndroidBridge::OpenAppSettings() {
    const QString error = StartActivity({.action = "android.settings.APPLICATION_DETAILS_SETTINGS",
                                         .data = "package:" + PackageName(),
                                         .categories = {"android.intent.category.DEFAULT"},
                                         .flags = Intent::FlagActivityNewTask});
    if (!error.isEmpty()) Log::Error(error);
}
