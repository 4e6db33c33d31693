/*
 * Provides the platform services on a desktop from Qt, the settings and fixed answers. Token and
 * permission answers are handed to the frame clock for the next frame, so a caller gets them after
 * its own call has returned. Of the two location services, one reads its position from the
 * settings, while the other stores what its source reports and derives its status from those
 * reports.
 */
#include "platform/desktop.h"

#include <unistd.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QUuid>

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/media_library.h"
#include "platform/settings.h"

namespace {

// Messages below warning level are off by default, so the events logged as info show up when a
// logging rule turns this category on.
Q_LOGGING_CATEGORY(analyticsLog, "zerinth.analytics", QtWarningMsg)

bool IsLoopback(const QString& host) { return host == "localhost" || QHostAddress(host).isLoopback(); }

// An interface can be running and still have no address, in which case it carries no traffic for
// us.
bool IsConnected(const QNetworkInterface& interface) {
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack) &&
           !interface.addressEntries().isEmpty();
}

}  // namespace

DeviceFacts DesktopDevice::Facts() const {
    // The page count is widened to 64 bits before the product, and the shift by 20 turns bytes
    // into megabytes: 4194304 pages of 4096 bytes give 16384. The digest is cut to 32 hex digits,
    // half of its length.
    return {.name = QSysInfo::machineHostName(),
            .model = "Desktop",
            .operatingSystem = QSysInfo::prettyProductName(),
            .processor = QSysInfo::currentCpuArchitecture(),
            .memoryMegabytes = int(qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20),
            // The machine's own identifier is confidential, so only a digest of it is handed out.
            .uniqueIdentifier =
                QMessageAuthenticationCode::hash("Zerinth", QSysInfo::machineUniqueId(), QCryptographicHash::Sha256)
                    .toHex()
                    .left(32)};
}

void DesktopDevice::OpenUrl(const QString& url) {
    if (url.isEmpty() || !QDesktopServices::openUrl(QUrl(url))) Log::Warning("Could not open \"" + url + "\"");
}

void DesktopDevice::CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool DesktopDevice::IsReachable() const {
    // Both hosts must be on loopback. With one of them elsewhere, a connected interface is needed.
    if (IsLoopback(Settings::Text("server.host")) && IsLoopback(QUrl(Settings::Text("server.apiUrl")).host())) {
        return true;
    }
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), IsConnected);
}

void LogAnalytics::LogEvent(const QString& name, const QVariantMap& parameters) {
    if (_enabled) qCInfo(analyticsLog) << name << parameters << "user" << _userId;
}

void DesktopPushMessaging::OnToken(QObject* owner, std::function<void(const QString&)> received) {
    FrameClock::OnNextFrame(owner, [received] { received(QUuid::createUuid().toString(QUuid::Id128)); });
}

void DesktopPermissions::Request(QObject* owner, const QString&, std::function<void(Answer)> answered) {
    FrameClock::OnNextFrame(owner, [answered] { answered(Answer::Granted); });
}

LocationService::Position FixedLocation::LastPosition() const {
    return {Settings::Number("location.latitude"), Settings::Number("location.longitude")};
}

SystemLocation::SystemLocation() {
    Media::Library* media = Media::Get();
    // Without a media library or a source, `_source` stays null: `IsEnabledByUser` is then false,
    // and `Start` ends in `Failed`.
    _source.reset(media ? media->MakePositionSource(nullptr) : nullptr);
    if (!_source) return;
    _source->onPosition = [this](double latitude, double longitude) {
        _position = {latitude, longitude};
        _status = State::Running;
    };
    _source->onFailure = [this] { _status = State::Failed; };
}

// Defined here because the header only declares `PositionSource`, and the unique pointer needs the
// whole type to delete it.
SystemLocation::~SystemLocation() = default;

void SystemLocation::Start() {
    if (_status == State::Running) return;
    // The status is set before the source starts, so that a report made during its `Start` is not
    // overwritten.
    _status = _source ? State::Initializing : State::Failed;
    if (_source) _source->Start();
}

void SystemLocation::Stop() {
    if (_source) _source->Stop();
    _status = State::Stopped;
}

QString DesktopAndroidBridge::UriForFile(const QString& authority, const QString& path) const {
    return "content://" + authority + QFileInfo(path).absoluteFilePath();
}

// The text is never empty, so callers see that no activity was started.
QString DesktopAndroidBridge::StartActivity(const Intent& intent) {
    return intent.type == "application/vnd.android.package-archive" ? "This device cannot install an Android package"
                                                                    : "This device cannot open an Android screen";
}
