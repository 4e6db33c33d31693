#pragma once

#include <vector>

#include "ecs/entity.h"

namespace ecs {

class Collector;

/// The entities that match one matcher, in the order in which they came to match.
class Group {
public:
    explicit Group(const Matcher& matcher) : _matcher(matcher) {}

    const Matcher& matcher() const { return _matcher; }
    /// The live list: copy it before changing entities.
    const std::vector<Entity*>& entities() const { return _entities; }
    /// Null when empty; more than one is an error.
    Entity* GetSingleEntity() const;

private:
    friend class Collector;
    friend class Context;

    struct Observer {
        Collector* collector;
        bool onAdded;
        bool onRemoved;
    };

    void Update(Entity& entity, const ComponentMask& before, const ComponentMask& after);

    Matcher _matcher;
    std::vector<Entity*> _entities;
    std::vector<Observer> _observers;
};

/// Gathers and retains the entities that set off any of its triggers, each once, in the order of their first change.
class Collector {
public:
    Collector(Context& context, std::vector<Trigger> triggers);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    const std::vector<Entity*>& collectedEntities() const { return _collected; }
    /// False for an entity that was only ever wanted for matching, and no longer matches.
    bool StillApplies(const Entity& entity) const;
    void ClearCollectedEntities();
    /// Stops gathering for good, and clears.
    void Deactivate();

private:
    friend class Group;

    void Collect(Entity& entity);

    Context& _context;
    std::vector<Trigger> _triggers;
    std::vector<Entity*> _collected;
};

}  // namespace ecs
