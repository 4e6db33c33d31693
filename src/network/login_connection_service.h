#pragma once

#include <optional>

#include "engine/event.h"
#include "engine/frame_clock.h"
#include "engine/scene_component.h"
#include "platform/game_server/sfs_client.h"
#include "state/contexts.h"

/// Connects to the game server, logs in to the zone, and takes the player to the lobby or back to their table.
/// Its listeners last until the sign-in scene ends.
class LoginConnectionService {
public:
    /// How long the overlay may wait for the zone to place the player.
    static constexpr double VerifySeconds = 30;

    static LoginConnectionService& singleton();

    void Initialize(Contexts& contexts) { _contexts = &contexts; }
    /// Starts over with a new client.
    void Login(const QString& identityToken);
    /// Closes the present client, and makes a new one with this service's listeners.
    void Init();
    /// Does nothing before the first login, after `Close`, while connected, or when signed in elsewhere.
    void Connect();
    /// Ends the session and forgets the token.
    void Close();
    /// The server ended the session because the same player signed in somewhere else. Nothing logs in again by itself
    /// until the next `Login` or `Close`, so that the later sign-in holds.
    bool IsSignedInElsewhere() const;
    /// Finds out, with a handshake and no login, whether the game server answers now. The check ends with its owner.
    void Reach(QObject* owner, std::function<void(bool answered)> done);

    /// Raised when a login could not reach the game server, or had no answer from it; not when it was refused.
    static inline Event<> OnUnreachable;

    QPointer<SFSClient> sfs;

private:
    LoginConnectionService();

    static void trace(const QString& v);
    void OnConnection(bool success);
    void OnConnectionLost(const QString& reason);
    void OnLogin(const SFSUser& user);
    void OnLoginError(int errorCode, const QString& errorMessage);
    /// Being in a room decides nothing: "room_joined" says where to go.
    void OnRoomJoin(const SFSRoom&) {}
    void OnExtensionResponse(const QString& cmd, const SFSObject& params);
    void Fail(const QString& message);
    void Unreachable();

    QObject _lifetime;
    Contexts* _contexts = nullptr;
    std::optional<QString> token;
    bool _closed = false;
    /// Pending from the login request to its outcome.
    TimedCall _verifying;
};

namespace Common {

/// Gives the client the texts of the server's own error codes. The sign-in scene carries it.
class SmartFoxErrorCode : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

}  // namespace Common
