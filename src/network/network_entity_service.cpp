#include "network/network_entity_service.h"

#include "engine/stage.h"
#include "foundation/identity/auth_manager.h"

NetworkEntityService& NetworkEntityService::Singleton() {
    static auto* const instance = new NetworkEntityService;
    return *instance;
}

void NetworkEntityService::Initialize(Contexts& contexts, bool offline) {
    _contexts = &contexts;
    _offline = offline;
}

void NetworkEntityService::CreateObjectMessageEntity(CommandType commandType, SFSObject message,
                                                     const QString& roomName) {
    if (_offline) return CreateEntity(commandType, message, {});
    // A command belongs to the scene that asked for it: from the next one it would go to another room.
    QObject* scene = Stage::Instance().scene();
    AuthManager::Instance()->TokenAsync(scene ? scene : &_lifetime, false, [=, this](const QString& token) mutable {
        // By now an offline game may have begun, whose rules would take the command for their own.
        if (!_offline) CreateEntity(commandType, message.Put("token", token), roomName);
    });
}

void NetworkEntityService::CreateEntity(CommandType commandType, const SFSObject& message, const QString& roomName) {
    NetworkEntity* entity = _contexts->network.CreateEntity();
    entity->AddCommand(commandType);
    entity->AddObjectMessage(message);
    if (!roomName.isNull()) entity->AddRoomName(roomName);
}

void LeaveTable(Contexts& contexts, const QString& sceneToLoad) {
    contexts.network.ReplaceSceneToLoad(sceneToLoad);
    contexts.network.CreateEntity()->isLeaveRoomCommand(true);
}
