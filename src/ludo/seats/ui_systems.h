#pragma once

#include "state/contexts.h"

namespace Ludo {

/// The pot with its coins, the online result and the count-down to the start.
class UiSystems : public Feature {
public:
    explicit UiSystems(Contexts& contexts);
};

}  // namespace Ludo
