#pragma once

#include <QObject>

#include "state/common_systems.h"
#include "state/contexts.h"

class DashboardSystems : public Feature {
public:
    explicit DashboardSystems(Contexts& contexts);
};

/// Joins the lobby room, and turns each response of the server into an entity that every lobby listener hears in the
/// next frame.
class InitializeDashboardConnectionSystem : public ecs::System {
public:
    explicit InitializeDashboardConnectionSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override;

private:
    void JoinLobby();
    void OnConnectionRetry();
    void OnConnectionResume();
    void OnConnectionLost(const QString& reason);
    void OnExtensionResponse(const QString& cmd, const SFSObject& params);
    void OnRoomJoin();
    void OnUserCountChange();
    void OnPingPong(int lagValue);
    static void trace(const QString& v);

    Contexts& _contexts;
    QPointer<SFSClient> _sfs;
    QObject _lifetime;
};

/// Ends this visit's listeners, and the responses that nobody heard.
class DashboardTearDownSystem : public ecs::System {
public:
    explicit DashboardTearDownSystem(Contexts& contexts) : _contexts(contexts) {}

    void TearDown() override { EndSceneNetworkEntities(_contexts); }

private:
    Contexts& _contexts;
};
