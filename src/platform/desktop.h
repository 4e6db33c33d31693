#pragma once

#include "platform/device.h"

class DesktopDevice : public Device {
public:
    DeviceFacts Facts() const override;
    void OpenUrl(const QString& url) override;
    void CopyToClipboard(const QString& text) override;
    void Vibrate() override {}
    void SetNeverSleep(bool) override {}
    /// Servers on loopback are reachable with no network at all.
    bool IsReachable() const override;
    void ListenForSmsCode(QObject*, unsigned, std::function<void(const QString&)>) override {}
};

/// Writes to the log category "zerinth.analytics" and sends nothing.
class LogAnalytics : public Analytics {
public:
    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetUserId(const QString& id) override { _userId = id; }
    void LogEvent(const QString& name, const QVariantMap& parameters) override;

private:
    bool _enabled = false;
    QString _userId;
};

/// No push service reaches a desktop, so its token is a random one that lasts for the run.
class DesktopPushMessaging : public PushMessaging {
public:
    void OnToken(QObject* owner, std::function<void(const QString&)> received) override;
};

class DesktopPermissions : public Permissions {
public:
    bool IsGranted(const QString&) const override { return true; }
    void Request(QObject* owner, const QString& permission, std::function<void(Answer)> answered) override;
};

/// The position in the settings.
class FixedLocation : public LocationService {
public:
    bool IsEnabledByUser() const override { return true; }
    void Start() override { _status = State::Running; }
    void Stop() override { _status = State::Stopped; }
    State Status() const override { return _status; }
    Position LastPosition() const override;

private:
    State _status = State::Stopped;
};

namespace Media {
class PositionSource;
}

/// The position that the system's positioning service reports.
class SystemLocation : public LocationService {
public:
    SystemLocation();
    ~SystemLocation() override;
    bool IsEnabledByUser() const override { return _source != nullptr; }
    void Start() override;
    void Stop() override;
    State Status() const override { return _status; }
    Position LastPosition() const override { return _position; }

private:
    std::unique_ptr<Media::PositionSource> _source;
    State _status = State::Stopped;
    Position _position;
};

class DesktopAndroidBridge : public AndroidBridge {
public:
    QString PackageName() const override { return "com.zerinth.game"; }
    QString UriForFile(const QString& authority, const QString& path) const override;
    QString StartActivity(const Intent& intent) override;
};
