/*
 * Stands in for the phone's services with a single object: what the game asks is recorded in
 * public fields, and other public fields hold the answers it gets. Install puts that one object
 * behind eight Platform pointers, so a test reads and sets everything through one handle.
 * Permission and picture answers arrive through FrameClock on the next frame, so a test must step
 * the clock before it looks for their effect. Push tokens and SMS codes come only through the two
 * events.
 */
#pragma once

#include <QQuickItem>
#include <vector>

#include "engine/event.h"
#include "engine/frame_clock.h"
#include "platform/device.h"

/// A phone that records what the game asks of it, and whose answers a test can set.
class FakeDevice : public Device,
                   public Analytics,
                   public PushMessaging,
                   public Permissions,
                   public LocationService,
                   public PictureSource,
                   public AndroidBridge,
                   public WebViews {
public:
    /// Puts a new one in the place of every service that it fakes.
    static std::shared_ptr<FakeDevice> Install() {
        // A second call starts over with empty records and default answers; a test that kept the
        // earlier pointer can still read what that one recorded.
        const auto fake = std::make_shared<FakeDevice>();
        Platform::device = fake;
        Platform::analytics = fake;
        Platform::push = fake;
        Platform::permissions = fake;
        Platform::location = fake;
        Platform::pictures = fake;
        Platform::android = fake;
        Platform::webViews = fake;
        return fake;
    }

    DeviceFacts facts{"Test phone", "Model T", "Test OS 1", "arm64", 4096, "0123456789abcdef", true};
    bool reachable = true;
    QStringList grantedPermissions{CoarseLocation, Camera};
    Answer permissionAnswer = Answer::Granted;
    bool locationEnabled = true;
    // What Status reports after Start; before it, and again after Stop, the status is Stopped
    // whatever this holds.
    State locationOnceStarted = State::Running;
    Position position{19.076, 72.8777};
    /// What the gallery and the camera give.
    QString pictureFile;
    QString activityError;
    Event<const QString&> pushToken;
    Event<const QString&> smsCode;

    QStringList openedUrls;
    QString clipboard;
    int vibrations = 0;
    bool neverSleep = false;
    bool analyticsEnabled = false;
    QString analyticsUserId;
    /// Each as its name followed by its parameters' values: "screen_view Login".
    QStringList analyticsEvents;
    QStringList permissionRequests;
    bool locationStarted = false;
    int photosTaken = 0;
    /// The object names of the web views whose cache was cleared.
    QStringList clearedWebViews;
    std::vector<Intent> intents;

    DeviceFacts Facts() const override { return facts; }
    void OpenUrl(const QString& url) override { openedUrls << url; }
    void CopyToClipboard(const QString& text) override { clipboard = text; }
    void Vibrate() override { ++vibrations; }
    void SetNeverSleep(bool value) override { neverSleep = value; }
    bool IsReachable() const override { return reachable; }
    void ListenForSmsCode(QObject* owner, unsigned, std::function<void(const QString&)> done) override {
        smsCode.Add(owner, std::move(done));
    }

    void SetCollectionEnabled(bool enabled) override { analyticsEnabled = enabled; }
    void SetUserId(const QString& id) override { analyticsUserId = id; }
    void LogEvent(const QString& name, const QVariantMap& parameters) override {
        // QVariantMap iterates in key order, so the values follow the sorted parameter names: "x"
        // with b=1 and a=2 is recorded as "x 2 1".
        analyticsEvents << name;
        for (const QVariant& value : parameters) analyticsEvents.last() += ' ' + value.toString();
    }

    void OnToken(QObject* owner, std::function<void(const QString&)> received) override {
        pushToken.Add(owner, std::move(received));
    }

    bool IsGranted(const QString& permission) const override { return grantedPermissions.contains(permission); }
    void Request(QObject* owner, const QString& permission, std::function<void(Answer)> answered) override {
        permissionRequests << permission;
        // The answer is read when the frame comes, not when the request is made, so a test can
        // still change permissionAnswer in between.
        FrameClock::OnNextFrame(owner, [=, this] {
            // A repeated grant adds a second copy, so taking a permission away again needs
            // removeAll, not removeOne.
            if (permissionAnswer == Answer::Granted) grantedPermissions << permission;
            answered(permissionAnswer);
        });
    }

    bool IsEnabledByUser() const override { return locationEnabled; }
    void Start() override { locationStarted = true; }
    void Stop() override { locationStarted = false; }
    State Status() const override { return locationStarted ? locationOnceStarted : State::Stopped; }
    Position LastPosition() const override { return position; }

    void PickFromGallery(QObject* owner, const QString&, const QString&, Callback done) override {
        // Unlike permissionAnswer, the file is copied at the call, and a later change of
        // pictureFile does not reach this request.
        FrameClock::OnNextFrame(owner, [done, file = pictureFile] { done(file); });
    }
    void TakePhoto(QObject* owner, int, Callback done) override {
        ++photosTaken;
        PickFromGallery(owner, {}, {}, std::move(done));
    }

    bool ClearCache(QQuickItem* webView) override {
        clearedWebViews << (webView ? webView->objectName() : "none");
        return true;
    }

    QString PackageName() const override { return "com.zerinth.test"; }
    QString UriForFile(const QString& authority, const QString& path) const override {
        return "content://" + authority + path;
    }
    QString StartActivity(const Intent& intent) override {
        intents.push_back(intent);
        return activityError;
    }
};
