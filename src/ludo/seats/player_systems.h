#pragma once

#include "state/contexts.h"

namespace Ludo {

/// Turns the players' components into seats, dice and tokens, whether the server or the offline rules wrote them.
class PlayerSystems : public Feature {
public:
    explicit PlayerSystems(Contexts& contexts);
};

}  // namespace Ludo
