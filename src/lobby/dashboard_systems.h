#pragma once

#include <QObject>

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
