#include "state/contexts.h"

Contexts& Contexts::sharedInstance() {
    // Never deleted: systems and views may still refer to it while the process exits.
    static auto* const instance = new Contexts;
    return *instance;
}

void Contexts::Reset() {
    for (ecs::Context* context : allContexts()) context->Reset();
}
