#pragma once

#include <QObject>
#include <optional>

#include "platform/game_server/sfs_client.h"
#include "state/contexts.h"

/// Sends the player to "Login" when the connection is lost for good. Making one is enough: its listener lasts until
/// the scene ends.
class ReconnectHandler {
public:
    explicit ReconnectHandler(SFSClient& sfs);
};

/// Connects a table scene to the game-server client, and turns the table room's events into calls of its hooks.
/// table/table_network_system.h has the hooks that are the same at both tables.
class BaseNetworkSystem : public ecs::System {
public:
    static constexpr double LagIntervalSeconds = 5;

    void Initialize() override;
    /// A seat still being asked for when the table ends is given up.
    void TearDown() override;

protected:
    /// The table's rooms are those of `roomGroup`: a seat that the server still keeps at the other game's table is
    /// none of this table's business.
    BaseNetworkSystem(Contexts& contexts, QString roomGroup) : _contexts(contexts), _roomGroup(std::move(roomGroup)) {}

    /// Handles "reconnect_error" and "user_left". An override runs this first.
    virtual void OnExtensionResponse(const QString& cmd, const SFSObject& params);
    virtual void ShowReconnectUi() = 0;
    virtual void HideReconnectUi() = 0;
    virtual void CreateUserVariableEntity(const SFSUser& user, const SFSVariable& var) = 0;
    virtual void CreateRoomVariableEntity(const SFSVariable& var) = 0;
    virtual void CreatePlayerEntity(const SFSUser& user) = 0;
    virtual bool IsPlayerEntityExist(const QString& userId) = 0;
    virtual bool IsPlayerEntitySelf(const QString& userId) = 0;
    virtual void RemovePlayer(const QString& userId) = 0;
    /// Called before the room's variables and players are handed over.
    virtual void RoomJoined() = 0;
    /// Called when the player has been seated at another table than the one on show, before its room is handed over:
    /// what the table made for the room that it showed and for its players goes, the own player's included.
    virtual void ForgetTable() = 0;

    QPointer<SFSClient> _sfs;
    Contexts& _contexts;
    /// When off, no player entity is made for the room's users.
    bool IsCreatePlayer = true;
    /// The owner of whatever the system waits for.
    QObject _lifetime;

    /// The last joined room of this table's game, if any.
    const SFSRoom* TableRoom() const;

private:
    void OnConnectionRetry();
    void OnConnectionResume();
    void OnConnectionLost(const QString& reason);
    void OnRoomJoin(const SFSRoom& room);
    void OnRoomJoinError(int errorCode, const QString& errorMessage);
    void OnRoomVariablesUpdate(const SFSRoom& room, const QStringList& changedVars);
    void OnUserVariablesUpdate(const SFSUser& user, const QStringList& changedVars);
    void OnUserExitRoom(const SFSRoom& room, const SFSUser& user);
    void OnUserEnterRoom(const SFSRoom& room, const SFSUser& user);
    void OnPingPong(int lagValue);
    void RoomJoining(const SFSRoom& room);
    static void AlertAction();

    void EnsurePlayerEntity(const SFSUser& user);

    const QString _roomGroup;
    /// The table room whose players are on show.
    std::optional<int> _shownRoomId;
};
