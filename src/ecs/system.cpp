/*
 * Passes each step down a group of systems in the order they were added, and runs collecting
 * systems on what their collectors gathered. Execute filters entities into one buffer, hands it to
 * Run unless it is empty, and releases it even when something throws.
 */
#include "ecs/system.h"

namespace ecs {

void Systems::Add(std::unique_ptr<System> system) { _members.push_back(std::move(system)); }

void Systems::Each(void (System::*step)()) {
    for (const auto& member : _members) (*member.*step)();
}

void CollectingSystem::Watch(Context& context, std::vector<Trigger> triggers) {
    _collectors.push_back(std::make_unique<Collector>(context, std::move(triggers)));
}

void CollectingSystem::Execute() {
    try {
        for (const auto& collector : _collectors) {
            _current = collector.get();
            for (size_t i = 0; i < collector->collectedEntities().size(); ++i) {
                Entity* entity = collector->collectedEntities()[i];
                // An entity already held was accepted through an earlier collector, so it runs
                // once even if two gathered it.
                if (entity->IsRetainedBy(&_buffer) || !Accept(entity)) continue;
                entity->Retain(&_buffer);
                _buffer.push_back(entity);
            }
            // Emptied before Run, so what Run's own changes gather is kept for the next Execute.
            collector->ClearCollectedEntities();
        }
        // From here on a failure is Run's, and the catch leaves the collectors alone.
        _current = nullptr;
        if (!_buffer.empty()) Run(_buffer);
    } catch (...) {
        // A filter failed, so its entity is still with the collector.
        if (_current) ClearReactiveSystems();
        ReleaseBuffer();
        throw;
    }
    ReleaseBuffer();
}

void CollectingSystem::DeactivateReactiveSystems() {
    for (const auto& collector : _collectors) collector->Deactivate();
}

void CollectingSystem::ClearReactiveSystems() {
    for (const auto& collector : _collectors) collector->ClearCollectedEntities();
}

void CollectingSystem::ReleaseBuffer() {
    for (Entity* entity : _buffer) entity->Release(&_buffer);
    _buffer.clear();
}

}  // namespace ecs
