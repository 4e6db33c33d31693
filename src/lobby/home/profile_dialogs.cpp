/*
 * Redraws the login buttons and title of one dialog, and requests the profile for the other, each
 * time they are enabled. Logging out ends the account presence before the login scene loads.
 */
#include "lobby/home/profile_dialogs.h"

#include "engine/stage.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/kit/ui_kit.h"
#include "lobby/dashboard.h"
#include "network/account_presence.h"
#include "platform/device.h"

void ProfileDialog::OnEnable() {
    const AuthManager& auth = *AuthManager::Instance();
    appleLoginButton->setVisible(Platform::apple->IsSupported() && !auth.HasAppleProvider());
    facebookLoginButton->setVisible(!auth.HasFacebookProvider());
    dialogTitleText->setProperty("key", auth.HasFacebookProvider()
                                            ? "Logout to switch other account!"
                                            : "Login by Facebook & invite your friends to play!");
}

void ProfileDialog::OnLogoutClick() {
    const auto logOut = [] {
        EndAccountPresence();
        Scenes::Load("Login");
    };
    // An account that is not a guest logs out at once, without the alert.
    if (!AuthManager::Instance()->IsGuest()) return logOut();
    AlertWithTwoButton::Show("Log out", GuestLogoutWarning, {"Cancel", "Log out"}, [logOut](const QString& button) {
        // The alert reports the pressed button by its label, so this text must match the one in
        // the list above.
        if (button == "Log out") logOut();
    });
}

void ProfileDetailDialog::OnEnable() { RequestProfile(); }
