/*
 * Turns command entities into calls on the game-server client. One system sends object messages as
 * extension requests, the other leaves the rooms and changes the scene. Both mark the entity for
 * destruction before anything else, so a command is used once even when no client or room is there
 * to take it.
 */
#include "network/command_systems.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/helpers/extensions.h"
#include "network/network_entity_service.h"
#include "platform/game_server/sfs_client.h"
#include "state/common_systems.h"

namespace Sources::Systems::Common::Network {

ObjectMessageSendSystem::ObjectMessageSendSystem(Contexts& contexts)
    : NetworkReactiveSystem(contexts,
                            NetworkMatcher::AllOf(NetworkMatcher::ObjectMessage(), NetworkMatcher::Command())) {}

void ObjectMessageSendSystem::React(NetworkEntity* entity) {
    entity->isDestroy(true);
    SFSClient* client = GameServerClient(_contexts);
    const SFSRoom* room = nullptr;
    if (client) {
        // Without a room name the message goes to the room joined last. If the room is not joined,
        // the request is logged and dropped, not kept for later.
        room = entity->hasRoomName() ? client->GetRoomByName(entity->roomName().value) : client->LastJoinedRoom();
    }
    if (!room || !room->isJoined) return Log::Error("Fail to send extension request..");

    const QString command = Extensions::GetDescription(entity->command().value);
    Log::Info("Extension Request: " + command + " to Room: " + room->name);
    client->SendExtension(command, entity->objectMessage().value, room);
}

}  // namespace Sources::Systems::Common::Network

LeaveRoomSystem::LeaveRoomSystem(Contexts& contexts)
    : NetworkReactiveSystem(contexts, NetworkMatcher::LeaveRoomCommand()) {}

void LeaveRoomSystem::React(NetworkEntity* entity) {
    entity->isDestroy(true);
    if (SFSClient* client = GameServerClient(_contexts)) {
        for (const SFSRoom* room : client->JoinedRooms()) {
            if (room->name != LobbyRoomName) client->LeaveRoom(*room);
        }
        client->ClearMyVariables();
    }
    // `LeaveTable` sets the scene before it makes the command, and this read relies on that order.
    Scenes::Load(_contexts.network.sceneToLoad().value);
}
