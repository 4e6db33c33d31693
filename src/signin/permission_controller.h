#pragma once

#include <optional>

#include "engine/routine.h"
#include "foundation/helpers/singleton.h"
#include "platform/device.h"

/// On each load of "Login", asks for the device's position and lets the back end say whether play is allowed there.
/// Without a position the game goes on unchecked.
class PermissionController : public Singleton<PermissionController> {
    Q_OBJECT
    QML_ELEMENT

public:
    void showAlertPopup();
    void RedirectToSettingForLocationPermission();
    void StatusCheckRequest();

protected:
    void OnAwake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static constexpr float NoPosition = -1;

    void OnSceneLoaded(const QString& scene);
    void OnPermissionAnswer(Permissions::Answer answer);
    Routine AskPermission();
    Routine FindLocation();
    void ShowRefusal();

    /// The permission question is settled: granted, or refused for good.
    bool isLocationPermissionAllow = false;
    /// The focus handler has nothing to do.
    bool isLcationPermissionRetry = true;
    bool isOnceLocationPermissionRequest = false;
    /// What the back end said last.
    bool isStateAllow = false;
    float Lattitude = NoPosition;
    float longitude = NoPosition;
    /// A usable position is at hand, or the check is skipped.
    bool isEnabledByUserStatus = false;
    bool isForcefullyGameStart = false;

    Routine _asking;
    std::optional<QString> _refusal;
};
