/*
 * Decides from remote values whether an update dialog or a maintenance overlay holds the player
 * back. Once Firebase is available the values are fetched, and Update then runs both checks and
 * calls Decide, which releases the callbacks collected by WhenDecided. A failed fetch or the
 * deadline also leads to Decide, so callers do not wait forever. Values that arrive after the
 * deadline are still checked and can close a gate.
 */
#include "foundation/identity/app_update_handler.h"

#include <QCoreApplication>

#include "engine/lazy_panel.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/identity/initialize_firebase.h"
#include "foundation/kit/ui_kit.h"
#include "platform/device.h"

namespace {

std::optional<std::vector<int>> ParseVersion(const QString& text) {
    std::vector<int> parts;
    for (const QString& part : text.split('.')) {
        bool isNumber = false;
        // toInt gives 0 for text that is no number, so the flag is what tells "1.x" from "1.0". An
        // empty part, as in "1..2", fails as well.
        parts.push_back(part.toInt(&isNumber));
        if (!isNumber || parts.back() < 0) return std::nullopt;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

}  // namespace

std::optional<bool> AppUpdateHandler::IsNewer(const QString& version, const QString& than) {
    const auto left = ParseVersion(version);
    const auto right = ParseVersion(than);
    if (!left || !right) return std::nullopt;
    // Vectors compare part by part as numbers, so 1.10.0 is newer than 1.9.3, which a text
    // comparison would get wrong. With equal leading parts the longer one is greater: 1.2.0 counts
    // as newer than 1.2.
    return *left > *right;
}

bool AppUpdateHandler::IsGateClosed() {
    return Instance && (Instance->_inMaintenance || (Instance->container && Instance->container->isVisible()));
}

void AppUpdateHandler::WhenDecided(QObject* owner, std::function<void()> then) {
    if (!Instance || Instance->_decided) return then();
    Instance->_waiting.emplace_back(owner, std::move(then));
}

void AppUpdateHandler::Decide() {
    // The fetch and the deadline can both end here; only the first call releases the callbacks.
    if (std::exchange(_decided, true)) return;
    _deadline.Cancel();
    // The list is moved out before the loop. A callback that calls WhenDecided finds _decided
    // already set and is served at once. Callbacks whose owner has been destroyed are dropped.
    for (auto& [owner, then] : std::exchange(_waiting, {})) {
        if (owner) then();
    }
}

void AppUpdateHandler::Awake() {
    _appVersionStr = QCoreApplication::applicationVersion();
    Instance = this;
}

void AppUpdateHandler::OnEnable() {
    InitializeFirebase::OnFirebaseAvailable.Add(this, [this] { InitFirebase(); });
}

void AppUpdateHandler::OnDisable() { InitializeFirebase::OnFirebaseAvailable.Remove(this); }

void AppUpdateHandler::OnDestroy() {
    if (_fetching) Log::Info("Fetch canceled.");
}

void AppUpdateHandler::Start() {
    // Also bounds the wait when the identity services never become available.
    _deadline = FrameClock::AfterRealTime(this, DecideSeconds, [this] { Decide(); });
    // Firebase may have become available before OnEnable subscribed, in which case this check
    // starts the fetch.
    if (InitializeFirebase::Instance()->firebaseInitialized) InitFirebase();
}

void AppUpdateHandler::InitFirebase() {
    Platform::analytics->SetCollectionEnabled(true);
    // These defaults close no gate: 0.0.0 is not newer than any version of three numbers, and "0"
    // leaves maintenance off.
    _remote.SetDefaults({{"latest_release", "0.0.0"}, {"in_maintenance", "0"}});
    _fetching = true;
    // The fetch gets a full DecideSeconds of its own: if Firebase arrives after 3 seconds, the
    // wait can last 8 in all.
    _deadline.Cancel();
    _deadline = FrameClock::AfterRealTime(this, DecideSeconds, [this] {
        Log::Warning("The remote values are late, so no gate waits for them.");
        Decide();
    });
    _remote.Fetch([this](bool succeeded) {
        _fetching = false;
        if (!succeeded) {
            Log::Warning("Fetch encountered an error.");
            return Decide();
        }
        _remote.Activate();
        // Only a flag is set here; the checks run in the next Update.
        FetchSuccess = true;
        Log::Info("Fetch completed successfully!");
    });
}

void AppUpdateHandler::Update() {
    if (std::exchange(FetchSuccess, false)) {
        // Both checks come before Decide, so that a released callback that asks IsGateClosed gets
        // the final answer.
        CheckForUpdate();
        CheckForMaintenance();
        Decide();
    }
    // A sign-in that is under way uses the same overlay, and would take it down.
    if (_inMaintenance) Loading::Show(_remote.Text("maintenance_desc"));
}

void AppUpdateHandler::CheckForUpdate() {
    const QString latest = _remote.Text("latest_release");
    Log::Error("Latest Version: " + latest);
    Log::Error("AppVersion: " + _appVersionStr + ", latestVerion: " + latest);
    const auto isNewer = IsNewer(latest, _appVersionStr);
    if (!isNewer) Log::Error("The versions cannot be compared");
    // An empty optional does not equal true, so versions that cannot be compared open no dialog.
    if (isNewer == true) ShowUpdateDialog(_remote.Text("update_message"));
}

void AppUpdateHandler::CheckForMaintenance() {
    const auto inMaintenance = _remote.Boolean("in_maintenance");
    if (!inMaintenance) Log::Error("The maintenance switch cannot be read: " + _remote.Text("in_maintenance"));
    _inMaintenance = inMaintenance == true;
    // _inMaintenance is written directly, so bindings to the property learn of it only through
    // this signal.
    Q_EMIT inMaintenanceChanged();
}

void AppUpdateHandler::ShowUpdateDialog(const QString& updateMessage) {
    // The container can still be unset because its panel is loaded on demand. It is tested again
    // after loading, and without it no dialog appears.
    if (!container) LazyPanel::LoadNamed("remoteUpdateGate");
    if (!container) return;
    SetText(messageText, updateMessage);
    container->setVisible(true);
}

void AppUpdateHandler::OnUpdateClick() { Platform::device->OpenUrl(_remote.Text("download_url_android")); }
