#pragma once

#include <string>
#include <vector>

#include "ecs/matcher.h"

namespace ecs {

class Context;

/// A set of components. Its context reuses it once it is destroyed and no holder retains it, so a plain pointer is
/// good for the present frame only: across a wait, hold an `EntityRef`.
class Entity {
public:
    explicit Entity(Context& context);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    int creationIndex() const { return _creationIndex; }
    /// False once destroyed: it then holds nothing, and any change is an error.
    bool isEnabled() const { return _isEnabled; }
    /// Changes each time the entity is destroyed.
    unsigned generation() const { return _generation; }
    bool Matches(const Matcher& matcher) const;

    bool HasComponent(int index) const;
    IComponent& GetComponent(int index) const;
    /// An instance from the pool, to be filled and then handed to `AddComponent` or `ReplaceComponent`.
    IComponent& CreateComponent(int index);
    void AddComponent(int index, IComponent& component);
    void ReplaceComponent(int index, IComponent& component);
    void RemoveComponent(int index);
    void SetFlag(int index, bool value);
    void Destroy();

    /// Each holder retains an entity at most once, and releases only what it retains.
    void Retain(const void* holder);
    void Release(const void* holder);
    bool IsRetainedBy(const void* holder) const;
    int retainCount() const { return static_cast<int>(_holders.size()); }

    std::string ToString() const;

private:
    friend class Context;

    const char* NameOf(int index) const;
    void Put(int index, IComponent& component, bool mayReplace);
    void Change(int index, IComponent* component);

    Context& _context;
    std::vector<IComponent*> _components;
    ComponentMask _mask;
    std::vector<const void*> _holders;
    int _creationIndex = 0;
    unsigned _generation = 0;
    bool _isEnabled = false;
};

/// Holds an entity across a wait: null once that entity is destroyed, even when its object has been reused.
template <typename E>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(E* entity) : _entity(entity), _generation(entity ? entity->generation() : 0) {}

    E* get() const {
        return _entity && _entity->isEnabled() && _entity->generation() == _generation ? _entity : nullptr;
    }
    operator E*() const { return get(); }
    E* operator->() const {
        if (!get()) throw Error("The entity has been destroyed.");
        return _entity;
    }

private:
    E* _entity = nullptr;
    unsigned _generation = 0;
};

}  // namespace ecs
