/*
 * Keeps the list of matching entities for each matcher and reports changes to collectors.
 * `Group::Update` compares the masks before and after a change, and `Collect` retains each
 * affected entity until the collector is cleared. That hold keeps even a destroyed entity from
 * being reused while it waits in the list.
 */
#include "ecs/group.h"

#include <algorithm>

#include "ecs/context.h"

namespace ecs {

Entity* Group::GetSingleEntity() const {
    if (_entities.size() > 1) {
        throw Error(_matcher.ToString() + " has " + std::to_string(_entities.size()) + " entities, not a single one.");
    }
    return _entities.empty() ? nullptr : _entities.front();
}

void Group::Update(Entity& entity, const ComponentMask& before, const ComponentMask& after) {
    const bool was = _matcher.Matches(before);
    const bool is = _matcher.Matches(after);
    const bool replaced = before == after;
    // Only entering, leaving, or a replace while matching counts. In AnyOf(2, 5), an entity with 2
    // that gains 5 changes nothing here, but replacing 5 afterwards notifies the `onAdded`
    // observers.
    if (was == is && !(is && replaced)) return;

    if (!was) _entities.push_back(&entity);
    if (!is) std::erase(_entities, &entity);
    for (const Observer& observer : _observers) {
        if (is ? observer.onAdded : observer.onRemoved) observer.collector->Collect(entity);
    }
}

Collector::Collector(Context& context, std::vector<Trigger> triggers)
    : _context(context), _triggers(std::move(triggers)) {
    // All matchers are checked before the first observer is registered. A throw in between would
    // leave a group pointing at a collector that was never built, as its destructor would not run.
    for (const Trigger& trigger : _triggers) context.CheckOwns(trigger.matcher);
    for (const Trigger& trigger : _triggers) {
        context.GetGroup(trigger.matcher)._observers.push_back({this, trigger.onAdded, trigger.onRemoved});
    }
}

Collector::~Collector() { Deactivate(); }

bool Collector::StillApplies(const Entity& entity) const {
    // One trigger with `onRemoved` is enough to accept every entity, since an entity that was
    // removed no longer matches.
    return std::ranges::any_of(
        _triggers, [&entity](const Trigger& trigger) { return trigger.onRemoved || entity.Matches(trigger.matcher); });
}

void Collector::ClearCollectedEntities() {
    // Releasing may free a destroyed entity for reuse, so its pointer must not be used after this.
    for (Entity* entity : _collected) entity->Release(this);
    _collected.clear();
}

void Collector::Deactivate() {
    for (const Trigger& trigger : _triggers) {
        std::erase_if(_context.GetGroup(trigger.matcher)._observers,
                      [this](const Group::Observer& observer) { return observer.collector == this; });
    }
    ClearCollectedEntities();
}

void Collector::Collect(Entity& entity) {
    if (entity.IsRetainedBy(this)) return;
    entity.Retain(this);
    _collected.push_back(&entity);
}

}  // namespace ecs
