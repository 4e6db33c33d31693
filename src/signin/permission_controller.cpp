/*
 * Runs the location check as a coroutine: it waits for the permission, tries to read a position
 * and lets the back end judge it in "check_state", with the outcome set in RegionCheck. The
 * permission answer and the focus handler do not resume the coroutine; they set flags that its
 * loop polls every half second. A refusal is held in _refusal and shown again on each scene load.
 */
#include "signin/permission_controller.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_defaults.h"
#include "foundation/profile/region_check.h"
#include "platform/rest_client.h"

namespace {

constexpr double Pause = 0.5;

bool IsGranted() { return Platform::permissions->IsGranted(Permissions::CoarseLocation); }

}  // namespace

void PermissionController::OnAwake() {
    Scenes::OnLoaded.Add(this, [this](const QString& scene) { OnSceneLoaded(scene); });
    // The callback may outlive the controller. The QPointer is null by then, where a bare this
    // would dangle.
    RegionCheck::SetRetry([self = QPointer(this)] {
        if (self) self->StatusCheckRequest();
    });
}

void PermissionController::OnSceneLoaded(const QString& scene) {
    // The alert belongs to its scene, and went with it.
    if (_refusal) return ShowRefusal();
    // Two checks at once would write the same flags and coordinates.
    if (scene == "Login" && !_asking.IsRunning()) _asking = AskPermission();
}

void PermissionController::OnPermissionAnswer(Permissions::Answer answer) {
    // A plain denial keeps AskPermission polling; an answer that is neither Denied nor Granted
    // ends the wait too.
    isLocationPermissionAllow = answer != Permissions::Answer::Denied;
    if (answer == Permissions::Answer::Granted) isLcationPermissionRetry = true;
}

void PermissionController::OnApplicationFocus(bool hasFocus) {
    // The exchange uses the flag up, so one return to the game is handled once. If the permission
    // is still missing, showAlertPopup sets it to false again, and the next return is checked as
    // well.
    if (!hasFocus || std::exchange(isLcationPermissionRetry, true)) return;
    if (IsGranted()) {
        isLocationPermissionAllow = true;
    } else if (!_refusal) {
        showAlertPopup();
    }
}

void PermissionController::showAlertPopup() {
    isLcationPermissionRetry = false;
    AlertDialog::Show("Success", "Location Permission Require for Game. You should allow Location permission.",
                      [this] { RedirectToSettingForLocationPermission(); });
}

void PermissionController::RedirectToSettingForLocationPermission() { Platform::android->OpenAppSettings(); }

Routine PermissionController::AskPermission() {
    isLocationPermissionAllow = isOnceLocationPermissionRequest = isEnabledByUserStatus = isForcefullyGameStart = false;
    RegionCheck::Set(RegionCheck::State::Pending);
    Lattitude = longitude = NoPosition;

    while (!isLocationPermissionAllow) {
        // The order of the tests matters: the exchange marks the request as made only when the
        // permission is missing, and so it goes out at most once per run.
        if (!IsGranted() && !std::exchange(isOnceLocationPermissionRequest, true)) {
            isLcationPermissionRetry = false;
            Platform::permissions->Request(this, Permissions::CoarseLocation,
                                           std::bind_front(&PermissionController::OnPermissionAnswer, this));
        }
        const bool granted = IsGranted();
        if (granted || !isLocationPermissionAllow) co_await Seconds(Pause);
        if (granted) isLocationPermissionAllow = true;
    }
    co_await Seconds(Pause);
    if (!isLocationPermissionAllow) {
        StatusCheckRequest();
        co_return;
    }

    for (int attempt = 1; !isEnabledByUserStatus; ++attempt) {
        co_await Seconds(Pause);
        co_await FindLocation();
        // Both must be -1 to count as missing: latitude -1 with longitude 36 is a real place.
        if (Lattitude == NoPosition && longitude == NoPosition) isEnabledByUserStatus = false;
        // A second failed try sets both flags: one ends the loop, the other makes
        // StatusCheckRequest report Skipped without asking the back end.
        if (attempt == 2 && !isEnabledByUserStatus) isEnabledByUserStatus = isForcefullyGameStart = true;
    }
    StatusCheckRequest();
}

Routine PermissionController::FindLocation() {
    using enum LocationService::State;
    const auto service = Platform::location;
    if (!service->IsEnabledByUser()) co_return;
    service->Start();
    int budget = 5;
    // Allows up to five waits of one second; a spent budget returns below before a position is
    // read.
    for (; service->Status() == Initializing && budget > 0; --budget) co_await Seconds(1);
    isEnabledByUserStatus = service->Status() == Running;
    if (budget == 0 || service->Status() == Failed) co_return;

    Lattitude = service->LastPosition().latitude;
    longitude = service->LastPosition().longitude;
    co_await Seconds(1);
    service->Stop();
}

void PermissionController::StatusCheckRequest() {
    if (isForcefullyGameStart) return RegionCheck::Set(RegionCheck::State::Skipped);
    // Seven significant digits are about what a float holds: 12.345678 is sent as 12.34568.
    const Http::Form form{{"token", GameDefaults::AUTH_KEY()},
                          {"latitude", QString::number(Lattitude, 'g', 7)},
                          {"longitude", QString::number(longitude, 'g', 7)}};
    RestClient::Post<int>(
        this, "check_state", form,
        [this](const auto& reply) {
            // A refusal takes both a status of 0 and data other than 1; status 0 with data 1 is
            // still allowed.
            isStateAllow = reply.status != 0 || reply.data == 1;
            RegionCheck::Set(isStateAllow ? RegionCheck::State::Allowed : RegionCheck::State::Refused);
            if (isStateAllow) return;
            _refusal = reply.message;
            ShowRefusal();
        },
        // Unanswered, the check has not allowed anything: play for money waits for one that succeeds.
        [](const QString& error) {
            Log::Error("check_state failed: " + error);
            RegionCheck::Set(RegionCheck::State::Failed);
        });
}

// Needs _refusal to be set, as it is dereferenced unchecked; both callers see to that.
void PermissionController::ShowRefusal() {
    AlertDialog::Show("Alert", *_refusal, [] { Stage::Instance().Quit(); });
}
