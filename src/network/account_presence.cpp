#include "network/account_presence.h"

#include "foundation/identity/auth_manager.h"
#include "foundation/profile/profile_data.h"
#include "network/login_connection_service.h"
#include "platform/rest_client.h"

void EndAccountPresence() {
    AuthManager::Instance()->SignOut();
    // Signing out does nothing when the identity has already gone.
    LoginConnectionService::singleton().Close();
    RestClient::SetDefaultHeaders({});
    ProfileData::Clear();
}
