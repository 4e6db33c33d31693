#pragma once

#include <unordered_map>

#include "ecs/context.h"

namespace ecs {

/// Finds the one entity whose component holds a key. A second entity with the same key is an error.
template <typename Key>
class PrimaryEntityIndex : public EntityIndex {
public:
    using KeyOf = Key (*)(const IComponent&);

    PrimaryEntityIndex(std::string name, int component, KeyOf keyOf)
        : EntityIndex(std::move(name), component), _keyOf(keyOf) {}

    Entity* GetEntity(const Key& key) const {
        const auto found = _entities.find(key);
        return found == _entities.end() ? nullptr : found->second;
    }

    void Update(Entity& entity, const IComponent* previous, const IComponent* next) override {
        const Entity* holder = next ? GetEntity(_keyOf(*next)) : nullptr;
        if (holder && holder != &entity) throw Error(holder->ToString() + " already has this key of " + name + ".");
        if (previous) _entities.erase(_keyOf(*previous));
        if (next) _entities[_keyOf(*next)] = &entity;
    }

private:
    KeyOf _keyOf;
    std::unordered_map<Key, Entity*> _entities;
};

}  // namespace ecs
