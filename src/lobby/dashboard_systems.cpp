/*
 * Connects the lobby scene to the game server. On initialisation it registers handlers on the
 * client, asks to join the lobby room and turns on lag monitoring. From then on, responses, lag
 * readings and the user count go into the network context, where the scene's listeners find them,
 * while changes in the connection show or hide the no-internet panel.
 */
#include "lobby/dashboard_systems.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/helpers/format.h"
#include "lobby/dashboard.h"
#include "network/base_network_system.h"
#include "network/command_systems.h"
#include "network/network_entity_service.h"
#include "network/table_joins.h"
#include "platform/device.h"
#include "platform/game_server/sfs_client.h"
#include "state/common_systems.h"

namespace {

// Needs DashboardUI to have run Awake, which sets Instance.
void ShowNoInternet(bool shown) { DashboardUI::Instance->noInternetPanel->setVisible(shown); }

}  // namespace

DashboardSystems::DashboardSystems(Contexts& contexts) {
    // The order matters: the event systems stand ahead of DestroySystem because a response is
    // marked for destruction as soon as it is created, and its listeners must hear it first.
    Add<InitializeDashboardConnectionSystem, DisconnectedSystem,
        Sources::Systems::Common::Network::ObjectMessageSendSystem, NetworkEventSystems, DestroySystem, SFSCommonSystem,
        DashboardTearDownSystem>(contexts);
}

void InitializeDashboardConnectionSystem::Initialize() {
    _sfs = GameServerClient(_contexts);
    // Without a client there is nothing to join, but the screen view is still logged.
    if (_sfs) JoinLobby();
    Platform::analytics->LogScreenView(Scenes::ActiveName());
}

void InitializeDashboardConnectionSystem::JoinLobby() {
    using Self = InitializeDashboardConnectionSystem;
    // The handlers capture `this` and are registered under `_lifetime`, a member that goes when
    // this system does. They are in place before the join is requested, so its answer finds them.
    GameServerEvents& on = _sfs->on;
    on.connectionRetry.Add(&_lifetime, [this] { OnConnectionRetry(); });
    on.connectionResume.Add(&_lifetime, [this] { OnConnectionResume(); });
    on.connectionLost.Add(&_lifetime, std::bind_front(&Self::OnConnectionLost, this));
    on.extensionResponse.Add(&_lifetime, std::bind_front(&Self::OnExtensionResponse, this));
    on.roomJoin.Add(&_lifetime, [this](const SFSRoom&) { OnRoomJoin(); });
    // The lobby sits at no table: a seat whose answer comes only now is for a table that the player left.
    TableJoins::KeepAwayFromTables(*_sfs, &_lifetime);
    on.userCountChange.Add(&_lifetime, [this](const SFSRoom&) { OnUserCountChange(); });
    // Called once by hand, since the room may already be known and no change event need follow.
    OnUserCountChange();

    for (const char* group : {"TeenPatti", "Ludo", "default"}) _sfs->SubscribeRoomGroup(group);
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::JoinLobby, {}, LobbyRoomName);

    on.pingPong.Add(&_lifetime, std::bind_front(&Self::OnPingPong, this));
    _sfs->EnableLagMonitor(true, BaseNetworkSystem::LagIntervalSeconds);
    ReconnectHandler{*_sfs};
}

void InitializeDashboardConnectionSystem::OnConnectionRetry() {
    Log::Error("On Connection Retry");
    ShowNoInternet(true);
}

void InitializeDashboardConnectionSystem::OnConnectionResume() {
    Log::Error("On ConnectionR Resume");
    ShowNoInternet(false);
}

void InitializeDashboardConnectionSystem::OnConnectionLost(const QString& reason) {
    // The panel stays up until the connection resumes or a room is joined.
    ShowNoInternet(true);
    trace("Connection failed: " + reason);
}

void InitializeDashboardConnectionSystem::OnExtensionResponse(const QString& cmd, const SFSObject& params) {
    // The values stay out of the log: a profile holds the player's e-mail address and phone number.
    trace(Format("Extension response from command [{0}] is [{1}]", cmd, Format("{0} values", params.Size())));
    NetworkEntity* response = _contexts.network.CreateEntity();
    response->AddSFSObjectVar(cmd, params);
    // Marked at birth, so a response lasts for one round of listeners and is not heard again
    // later.
    response->isDestroy(true);
}

void InitializeDashboardConnectionSystem::OnRoomJoin() { ShowNoInternet(false); }

void InitializeDashboardConnectionSystem::OnUserCountChange() {
    // Which room changed is ignored; the lobby's own count is read again each time. While the
    // lobby room is not known, the last count stays.
    if (const SFSRoom* lobby = _sfs->GetRoomByName(LobbyRoomName)) _contexts.network.ReplaceUserCount(lobby->userCount);
}

void InitializeDashboardConnectionSystem::OnPingPong(int lagValue) {
    _contexts.network.CreateEntity()->AddPingPongCommand(lagValue);
}

void InitializeDashboardConnectionSystem::trace(const QString& v) { Log::Info(v); }
