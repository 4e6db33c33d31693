/*
 * Systems and helpers that do not depend on which game is played: they pump and watch the server
 * connection, destroy flagged entities and clear network entities at a scene's end. All access to
 * the client goes through `GameServerClient`, whose null result each caller checks.
 */
#include "state/common_systems.h"

#include "engine/stage.h"
#include "platform/game_server/sfs_client.h"

SFSClient* GameServerClient(const Contexts& contexts) {
    return contexts.network.hasConnection() ? contexts.network.connection().value.data() : nullptr;
}

void DisconnectGameServer(const Contexts& contexts) {
    if (SFSClient* client = GameServerClient(contexts)) client->Disconnect();
}

void EndSceneNetworkEntities(Contexts& contexts) {
    using Network = NetworkMatcher;
    // `AnyOf` keeps an entity that has at least one of the four components, whatever else it
    // carries.
    const ecs::Matcher lasting = Network::AnyOf(Network::Connection(), Network::ConnectionConfigs(),
                                                Network::SceneToLoad(), Network::UserCount());
    for (NetworkEntity* entity : contexts.network.GetEntities()) {
        if (!entity->Matches(lasting)) entity->Destroy();
    }
}

DestroySystem::DestroySystem(Contexts& contexts) {
    Watch(contexts.network, {NetworkMatcher::Destroy()});
    Watch(contexts.login, {LoginMatcher::Destroy()});
    Watch(contexts.ludo, {LudoMatcher::Destroy()});
    Watch(contexts.rummy, {RummyMatcher::Destroy()});
}

// Checks the flag again when the batch is handled, because it may have been cleared since the
// entity was collected. The cast throws for an entity without `IDestroyEntity`.
bool DestroySystem::Accept(ecs::Entity* entity) { return dynamic_cast<IDestroyEntity&>(*entity).isDestroy(); }

void DestroySystem::Run(const std::vector<ecs::Entity*>& entities) {
    for (ecs::Entity* entity : entities) entity->Destroy();
}

void SFSCommonSystem::Execute() {
    if (SFSClient* client = GameServerClient(_contexts)) client->ProcessEvents();
}

void SFSCommonSystem::TearDown() {
    if (SFSClient* client = GameServerClient(_contexts)) client->RemoveAllEventListeners();
}

void DisconnectedSystem::Execute() {
    if (_isLoadingScene || Scenes::ActiveName() == u"Login") return;
    // Without a client the last observed value stays, which is false at first.
    if (const SFSClient* client = GameServerClient(_contexts)) _isConnected = client->IsConnected();
}
