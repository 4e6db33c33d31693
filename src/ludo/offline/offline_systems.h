#pragma once

#include "state/contexts.h"

namespace Offline {

/// Stands in for the server in a game against robots or by pass-and-play.
class OfflineSystems : public Feature {
public:
    explicit OfflineSystems(Contexts& contexts);
};

}  // namespace Offline
