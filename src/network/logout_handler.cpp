/*
 * Clears the stored key and preferences, ends the account's presence and then loads the first
 * scene, in that order, so the scene starts without the old account.
 */
#include "network/logout_handler.h"

#include "engine/stage.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/identity/initialize_firebase.h"
#include "foundation/profile/game_defaults.h"
#include "network/account_presence.h"
#include "platform/preferences.h"

void LogoutHandler::Action_LogOut() {
    GameDefaults::SetAUTH_KEY("");
    Preferences::DeleteAll();
    InitializeFirebase::Instance()->Set_FireBaseToken();
    EndAccountPresence();
    Scenes::Load(0);
}

bool LogoutHandler::IsGuest() { return AuthManager::Instance()->IsGuest(); }

void LogoutHandler::OnEnable() {
    // Paired with the removal in `OnDisable`, so a disabled button hears nothing.
    AuthManager::OnAuthStateChangedEvent.Add(this, [this] { Q_EMIT accountChanged(); });
}

void LogoutHandler::OnDisable() { AuthManager::OnAuthStateChangedEvent.Remove(this); }
