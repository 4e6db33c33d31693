#include "lobby/home/profile_dialogs.h"

#include "engine/stage.h"
#include "foundation/identity/auth_manager.h"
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
    EndAccountPresence();
    Scenes::Load("Login");
}

void ProfileDetailDialog::OnEnable() { RequestProfile(); }
