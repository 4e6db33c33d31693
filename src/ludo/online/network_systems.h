#pragma once

#include "state/contexts.h"

namespace Ludo {

/// Joins a table on the game server, and carries its messages both ways.
class NetworkSystems : public Feature {
public:
    explicit NetworkSystems(Contexts& contexts);
};

/// Keeps the room entity, and the room's variables in it.
class RoomSystems : public Feature {
public:
    explicit RoomSystems(Contexts& contexts);
};

}  // namespace Ludo
