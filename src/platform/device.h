#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/providers.h"

class QQuickItem;

struct DeviceFacts {
    QString name;
    QString model;
    QString operatingSystem;
    QString processor;
    int memoryMegabytes = 0;
    QString uniqueIdentifier;
    /// Android or iPhone.
    bool isPhone = false;
};

class Device {
public:
    virtual ~Device() = default;
    virtual DeviceFacts Facts() const = 0;
    virtual void OpenUrl(const QString& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
    virtual void Vibrate() = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;
    /// Whether there is a network over which the servers might be reached.
    virtual bool IsReachable() const = 0;
    /// Gives the code in the next verification message, or an empty text after the time-out. A device that receives
    /// no messages never answers.
    virtual void ListenForSmsCode(QObject* owner, unsigned timeoutMs, std::function<void(const QString&)> done) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void LogEvent(const QString& name, const QVariantMap& parameters = {}) = 0;

    void LogLogin() { LogEvent("login"); }
    void LogScreenView(const QString& screen) { LogEvent("screen_view", {{"screen_name", screen}}); }
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    /// Reports the registration token once it is known, and again whenever it changes.
    virtual void OnToken(QObject* owner, std::function<void(const QString&)> received) = 0;
};

class Permissions {
public:
    enum class Answer { Granted, Denied, DeniedPermanently };
    static constexpr auto CoarseLocation = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr auto Camera = "android.permission.CAMERA";

    virtual ~Permissions() = default;
    virtual bool IsGranted(const QString& permission) const = 0;
    virtual void Request(QObject* owner, const QString& permission, std::function<void(Answer)> answered) = 0;
};

class LocationService {
public:
    enum class State { Stopped, Initializing, Running, Failed };
    struct Position {
        double latitude = 0;
        double longitude = 0;
    };

    virtual ~LocationService() = default;
    virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual State Status() const = 0;
    virtual Position LastPosition() const = 0;
};

struct Intent {
    static constexpr int FlagGrantReadUriPermission = 0x1;
    static constexpr int FlagActivityNewTask = 0x10000000;

    QString action;
    QString data;
    QString type;
    QStringList categories;
    int flags = 0;

    bool operator==(const Intent&) const = default;
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual QString PackageName() const = 0;
    /// The content address under which the file provider with this authority offers a file.
    virtual QString UriForFile(const QString& authority, const QString& path) const = 0;
    /// Returns why the activity could not be started, or an empty text.
    virtual QString StartActivity(const Intent& intent) = 0;

    /// Shows the system's settings page of this app, where a refused permission can be granted.
    void OpenAppSettings();
};

struct ShareRequest {
    QString text;
    QString title;
    QString subject;
    /// The package name of the only app to offer, or empty for all.
    QString target;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool IsAppInstalled(const QString& packageName) const = 0;
    virtual void Share(QObject* owner, const ShareRequest& request, std::function<void(bool shared)> done = {}) = 0;
};

class PictureSource {
public:
    /// Takes the path of a picture file, or an empty text when there is none.
    using Callback = std::function<void(const QString&)>;

    virtual ~PictureSource() = default;
    virtual void PickFromGallery(QObject* owner, const QString& title, const QString& mimeType, Callback done) = 0;
    /// A JPEG from the default camera.
    virtual void TakePhoto(QObject* owner, int longestSide, Callback done) = 0;
};

/// What the in-app web view needs of the platform beyond Qt WebView.
class WebViews {
public:
    virtual ~WebViews() = default;
    /// Forgets what the view has stored of the pages that it showed. False where the platform has no call for it.
    virtual bool ClearCache(QQuickItem* webView) = 0;
    /// Loads the page in a view that has shown none yet.
    virtual void Show(QQuickItem* webView, const QUrl& page);
    /// Gives the view a cookie for the page's host that lasts until the view's cookies are deleted. Set it before
    /// `Show`.
    virtual void SetCookie(QQuickItem* webView, const QUrl& page, const QString& name, const QString& value);
};

/// The services of the machine that the game runs on. The app chooses them before the first scene loads.
struct Platform {
    static inline std::shared_ptr<Device> device;
    static inline std::shared_ptr<Analytics> analytics;
    static inline std::shared_ptr<PushMessaging> push;
    static inline std::shared_ptr<Permissions> permissions;
    static inline std::shared_ptr<LocationService> location;
    static inline std::shared_ptr<AndroidBridge> android;
    static inline std::shared_ptr<PictureSource> pictures;
    static inline std::shared_ptr<ShareSheet> shareSheet;
    static inline std::shared_ptr<WebViews> webViews;
    static inline std::shared_ptr<FacebookProvider> facebook;
    static inline std::shared_ptr<GoogleProvider> google;
    static inline std::shared_ptr<AppleProvider> apple;
};
