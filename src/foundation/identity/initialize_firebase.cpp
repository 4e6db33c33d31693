/*
 * Start does two separate jobs. It registers a push-token handler that keeps the token and writes
 * it to Preferences, and it schedules a check of the identity settings for the next frame. The
 * result of that check sets the status, and the flag and event follow only when it is Available.
 */
#include "foundation/identity/initialize_firebase.h"

#include <QMetaEnum>

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace {

/// The services are reached over HTTP, so all that they depend on is their settings.
InitializeFirebase::DependencyStatus CheckDependencies() {
    using enum InitializeFirebase::DependencyStatus;
    // One empty setting is enough to fail; the values are not tried against a server.
    for (const char* key : {"identity.url", "identity.tokenUrl", "identity.apiKey"}) {
        if (Settings::Text(key).isEmpty()) return UnavailableInvalid;
    }
    return Available;
}

}  // namespace

void InitializeFirebase::Start() {
    Platform::push->OnToken(this, [this](const QString& token) {
        Log::Error("Call OnTokenReceived ::::::::: ");
        Token = token;
        Set_FireBaseToken();
    });
    // Waiting a frame lets objects that start later in this one subscribe before the event is
    // raised.
    FrameClock::OnNextFrame(this, [this] { OnDependenciesChecked(CheckDependencies()); });
}

void InitializeFirebase::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        return Log::Error(QString("Could not resolve all Firebase dependencies: ") +
                          QMetaEnum::fromType<DependencyStatus>().valueToKey(int(status)));
    }
    // Set before the event, so a handler that reads the flag already finds it true.
    firebaseInitialized = true;
    OnFirebaseAvailable.Raise();
}

void InitializeFirebase::Set_FireBaseToken() {
    // An empty token leaves the stored one as it was.
    if (Token.isEmpty()) return;
    Preferences::SetString("Firebase_Token", Token);
    Log::Info("The push token was stored");
}
