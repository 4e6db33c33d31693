#include "network/base_network_system.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/kit/ui_kit.h"
#include "network/network_entity_service.h"
#include "network/table_joins.h"
#include "platform/device.h"
#include "state/common_systems.h"

namespace {

/// The room-join error that sends the player back to sign in.
constexpr int SignInAgain = 22;

}  // namespace

ReconnectHandler::ReconnectHandler(SFSClient& sfs) {
    sfs.on.connectionLost.Add(&sfs, [](const QString&) { Scenes::Load("Login"); });
    // The loss came while nobody listened, as during an offline game.
    if (!sfs.MySelf()) Scenes::Load("Login");
}

void BaseNetworkSystem::Initialize() {
    _sfs = GameServerClient(_contexts);
    if (!_sfs) {
        // Only signing in makes a connection, so a table without one is no better off than after losing it.
        Log::Error("The table has no connection to the game server");
        return Scenes::Load("Login");
    }

    const auto listen = [this](auto& event, auto handler) { event.Add(&_lifetime, std::bind_front(handler, this)); };
    GameServerEvents& on = _sfs->on;
    listen(on.connectionRetry, &BaseNetworkSystem::OnConnectionRetry);
    listen(on.connectionResume, &BaseNetworkSystem::OnConnectionResume);
    listen(on.connectionLost, &BaseNetworkSystem::OnConnectionLost);
    listen(on.roomJoin, &BaseNetworkSystem::OnRoomJoin);
    listen(on.roomJoinError, &BaseNetworkSystem::OnRoomJoinError);
    listen(on.roomVariablesUpdate, &BaseNetworkSystem::OnRoomVariablesUpdate);
    listen(on.userVariablesUpdate, &BaseNetworkSystem::OnUserVariablesUpdate);
    listen(on.userExitRoom, &BaseNetworkSystem::OnUserExitRoom);
    listen(on.userEnterRoom, &BaseNetworkSystem::OnUserEnterRoom);
    listen(on.extensionResponse, &BaseNetworkSystem::OnExtensionResponse);
    listen(on.pingPong, &BaseNetworkSystem::OnPingPong);

    _sfs->EnableLagMonitor(true, LagIntervalSeconds);
    Platform::analytics->LogScreenView(Scenes::ActiveName());
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::Chips, {}, LobbyRoomName);
    ReconnectHandler{*_sfs};
    if (const SFSRoom* room = TableRoom()) RoomJoining(*room);
}

void BaseNetworkSystem::TearDown() { TableJoins::GiveUp(); }

void BaseNetworkSystem::OnExtensionResponse(const QString& cmd, const SFSObject& params) {
    if (cmd == "reconnect_error") {
        const QString message = GetText(params, "message").value_or(QString());
        Log::Error("Reconnect Error: " + message);
        AlertDialog::Show("Alert", message, AlertAction);
    } else if (cmd == "user_left") {
        const auto username = GetText(params, "username");
        if (username && IsPlayerEntityExist(*username)) RemovePlayer(*username);
    }
}

void BaseNetworkSystem::OnConnectionRetry() {
    Log::Info("On Connection Retry");
    ShowReconnectUi();
}

void BaseNetworkSystem::OnConnectionResume() {
    Log::Info("On ConnectionR Resume");
    HideReconnectUi();
}

void BaseNetworkSystem::OnConnectionLost(const QString& reason) {
    Log::Info("Connection failed: " + reason);
    ShowReconnectUi();
}

void BaseNetworkSystem::OnRoomJoin(const SFSRoom& room) {
    Log::Info("Room Join Successfully ");
    if (room.name == LobbyRoomName) return Log::Info(LobbyRoomName);
    // The answer to a request that an earlier table gave up on.
    if (TableJoins::TakeJoin(room)) return TableJoins::LeaveTables(*_sfs);
    if (room.group != _roomGroup) return Log::Info("Joined " + room.name + ", which is not a table of this game");
    RoomJoining(room);
}

void BaseNetworkSystem::OnRoomJoinError(int errorCode, const QString& errorMessage) {
    // The refusal of a request that an earlier table gave up on tells this one nothing.
    if (TableJoins::TakeRefusal() && errorCode != SignInAgain) return;
    const QString message = "Room Join Error: " + errorMessage;
    Log::Info(message);
    if (errorCode == SignInAgain) {
        Scenes::Load("Login");
    } else {
        Toast::ShowError(message);
    }
    Loading::Hide();
}

void BaseNetworkSystem::OnRoomVariablesUpdate(const SFSRoom& room, const QStringList& changedVars) {
    if (&room != TableRoom()) return;
    for (const QString& name : changedVars) {
        if (const SFSVariable* var = room.variables.Find(name.toStdString())) CreateRoomVariableEntity(*var);
    }
}

void BaseNetworkSystem::OnUserVariablesUpdate(const SFSUser& user, const QStringList& changedVars) {
    const SFSRoom* room = TableRoom();
    if (!room || !room->ContainsUser(user)) return;
    EnsurePlayerEntity(user);
    for (const QString& name : changedVars) {
        // The table reads these itself as the player leaves; no player system needs to hear of them.
        if (name == u"timeout" || name == u"timeoutMessage") continue;
        if (const SFSVariable* var = user.variables.Find(name.toStdString())) CreateUserVariableEntity(user, *var);
    }
}

void BaseNetworkSystem::OnUserExitRoom(const SFSRoom&, const SFSUser& user) {
    Log::Info("User exit from room " + user.ToString());
    // Other players leave through "user_left". The client takes the user out of the room once this returns.
    if (!user.isItMe) return;
    if (user.variables.Get("timeout").AsBool().value_or(false)) {
        // The server says what became of the game and what it cost; an older one says nothing more.
        const QString said = AsText(user.variables.Get("timeoutMessage")).value_or(QString());
        AlertDialog::Show("Timeout", said.isEmpty() ? "Timeout" : said,
                          [&contexts = _contexts] { LeaveTable(contexts, "Dashboard"); });
    }
    _sfs->ClearMyVariables();
}

void BaseNetworkSystem::OnUserEnterRoom(const SFSRoom& room, const SFSUser&) {
    Log::Info("User Enter in room " + room.name);
}

void BaseNetworkSystem::OnPingPong(int lagValue) { _contexts.network.CreateEntity()->AddPingPongCommand(lagValue); }

void BaseNetworkSystem::RoomJoining(const SFSRoom& room) {
    // A join request answered late, say, seats the player at one table and the next one moves them on.
    if (_shownRoomId && *_shownRoomId != room.id) ForgetTable();
    _shownRoomId = room.id;
    HideReconnectUi();
    RoomJoined();
    for (const SFSVariable& var : room.variables) CreateRoomVariableEntity(var);
    for (const SFSUser* user : room.PlayerList()) {
        EnsurePlayerEntity(*user);
        for (const SFSVariable& var : user->variables) CreateUserVariableEntity(*user, var);
    }
}

void BaseNetworkSystem::AlertAction() { Scenes::Load("Login"); }

const SFSRoom* BaseNetworkSystem::TableRoom() const {
    const SFSRoom* table = nullptr;
    for (const SFSRoom* room : _sfs->JoinedRooms()) {
        if (room->name != LobbyRoomName && room->group == _roomGroup) table = room;
    }
    return table;
}

void BaseNetworkSystem::EnsurePlayerEntity(const SFSUser& user) {
    if (IsCreatePlayer && !IsPlayerEntityExist(user.name)) CreatePlayerEntity(user);
}
