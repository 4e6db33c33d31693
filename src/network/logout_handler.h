#pragma once

#include "engine/scene_component.h"
#include "network/account_presence.h"

/// The logout button of the account screens. Unlike the lobby's own, it also wipes every preference.
class LogoutHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// A guest is warned before logging out, with `guestWarning`.
    Q_PROPERTY(bool isGuest READ IsGuest NOTIFY accountChanged)
    Q_PROPERTY(QString guestWarning READ GuestWarning CONSTANT)

public:
    Q_INVOKABLE void Action_LogOut();
    static bool IsGuest();
    static QString GuestWarning() { return GuestLogoutWarning; }

Q_SIGNALS:
    void accountChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
