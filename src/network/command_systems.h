#pragma once

#include "state/contexts.h"

namespace Sources::Systems::Common::Network {

/// Sends each command entity as an extension request to its room.
class ObjectMessageSendSystem : public NetworkReactiveSystem {
public:
    explicit ObjectMessageSendSystem(Contexts& contexts);

private:
    void React(NetworkEntity* entity) override;
};

}  // namespace Sources::Systems::Common::Network

/// Leaves every room but the lobby and loads `SceneToLoad`, without waiting for the server's answer.
class LeaveRoomSystem : public NetworkReactiveSystem {
public:
    explicit LeaveRoomSystem(Contexts& contexts);

private:
    void React(NetworkEntity* entity) override;
};
