#pragma once

#include <QString>

#include "platform/device.h"

/// The engine behind Qt WebView. Merely linking that library loads the engine with the program, so nothing links it and
/// nothing calls QtWebView::initialize(): a player who never opens a web page pays nothing for it.
namespace WebEngine {

/// Call it before compiling QML that imports QtWebView. False when the library is missing.
bool Start();

/// Whether a message is one that the engine prints about starting late or without a GPU.
bool IsStartUpNoise(const QString& message);

}  // namespace WebEngine

/// The web views of a desktop, where the engine behind Qt WebView keeps the cache.
class EngineWebViews : public WebViews {
public:
    bool ClearCache(QQuickItem* webView) override;
    /// With a storage of the view's own, kept in memory, as for the cookie.
    void Show(QQuickItem* webView, const QUrl& page) override;
    void SetCookie(QQuickItem* webView, const QUrl& page, const QString& name, const QString& value) override;
};
