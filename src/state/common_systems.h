#pragma once

#include "state/contexts.h"

/// The game-server client, or null before the first sign-in.
SFSClient* GameServerClient(const Contexts& contexts = Contexts::sharedInstance());
/// Does nothing without a client.
void DisconnectGameServer(const Contexts& contexts);
/// Ends a scene's `Network` entities: its listeners, and the messages that no later scene would collect. Only the
/// connection, its settings, `SceneToLoad` and `UserCount` outlive a scene. Each scene's own tear-down calls it.
void EndSceneNetworkEntities(Contexts& contexts);

/// Destroys the entities flagged `Destroy`, in every context.
class DestroySystem : public ecs::CollectingSystem {
public:
    explicit DestroySystem(Contexts& contexts);

private:
    bool Accept(ecs::Entity* entity) override;
    void Run(const std::vector<ecs::Entity*>& entities) override;
};

/// The game-server event pump: every server callback runs inside its step.
class SFSCommonSystem : public ecs::System {
public:
    explicit SFSCommonSystem(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override;
    /// Removes every listener from the client.
    void TearDown() override;

private:
    Contexts& _contexts;
};

/// Observes the connection. Acting on a loss is the business of `ReconnectHandler`.
class DisconnectedSystem : public ecs::System {
public:
    explicit DisconnectedSystem(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override;
    bool IsConnected() const { return _isConnected; }

private:
    Contexts& _contexts;
    bool _isLoadingScene = false;
    bool _isConnected = false;
};
