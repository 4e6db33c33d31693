#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ecs/group.h"

namespace ecs {

/// A look-up table that follows one component of a context.
class EntityIndex {
public:
    EntityIndex(std::string name, int component) : name(std::move(name)), component(component) {}
    virtual ~EntityIndex() = default;

    /// Called before the component changes; either may be null. Throws to refuse the change.
    virtual void Update(Entity& entity, const IComponent* previous, const IComponent* next) = 0;

    const std::string name;
    const int component;
};

/// Owns entities, their component pools, groups and indices. It outlives every system built on it.
class Context {
public:
    using EntityFactory = Entity* (*)(Context&);

    Context(const ContextInfo& info, EntityFactory makeEntity);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    const ContextInfo& contextInfo() const { return _info; }
    int totalComponents() const { return static_cast<int>(_pools.size()); }
    int count() const { return static_cast<int>(_entities.size()); }
    /// The live list, in creation order: copy it before creating or destroying entities.
    const std::vector<Entity*>& entities() const { return _entities; }
    int PooledCount(int index) const;
    std::string ToString() const { return _info.name; }

    Entity* CreateEntity();
    /// Made on first use and kept up to date from then on.
    Group& GetGroup(const Matcher& matcher);

    void AddEntityIndex(std::unique_ptr<EntityIndex> index);
    EntityIndex& GetEntityIndex(std::string_view name) const;

    void DestroyAllEntities();
    void ResetCreationIndex() { _creationIndex = 0; }
    void ClearComponentPools();
    /// All three of the above.
    void Reset();

private:
    friend class Collector;
    friend class Entity;

    void CheckIndex(int index) const;
    void CheckOwns(const Matcher& matcher) const;
    IComponent& TakeFromPool(int index);
    void ReturnToPool(int index, IComponent& component);
    void UpdateIndices(Entity& entity, int index, const IComponent* previous, const IComponent* next);
    void UpdateGroups(Entity& entity, int index, const ComponentMask& before);
    void OnDestroyed(Entity& entity);
    void RecycleIfFree(Entity& entity);

    const ContextInfo& _info;
    EntityFactory _makeEntity;
    int _creationIndex = 0;
    /// Entity objects are never freed before the context, so that an `EntityRef` can always ask its entity.
    std::vector<std::unique_ptr<Entity>> _storage;
    std::vector<Entity*> _entities;
    std::vector<Entity*> _reusable;
    std::vector<std::vector<IComponent*>> _pools;
    std::unordered_map<Matcher, Group, Matcher::Hash> _groups;
    std::vector<std::vector<Group*>> _groupsByComponent;
    std::vector<std::unique_ptr<EntityIndex>> _indices;
};

/// A context whose entities are all of the class `E`.
template <typename E>
class ContextOf : public Context {
public:
    explicit ContextOf(const ContextInfo& info)
        : Context(info, [](Context& context) -> Entity* { return new E(context); }) {}

    E* CreateEntity() { return static_cast<E*>(Context::CreateEntity()); }
    /// Copies, so the caller may change the entities while going through them.
    std::vector<E*> GetEntities() const { return Typed(entities()); }
    std::vector<E*> GetEntities(const Matcher& matcher) { return Typed(GetGroup(matcher).entities()); }

private:
    static std::vector<E*> Typed(const std::vector<Entity*>& entities) {
        std::vector<E*> typed(entities.size());
        for (size_t i = 0; i < entities.size(); ++i) typed[i] = static_cast<E*>(entities[i]);
        return typed;
    }
};

}  // namespace ecs
