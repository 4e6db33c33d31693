/*
 * Keeps the entities of one context and passes each component change on to the groups and indices
 * that follow it. An entity calls `UpdateIndices` first, then `UpdateGroups`, and gives the old
 * component back through `ReturnToPool`. Entity objects stay in `_storage` while their pointers
 * move from `_entities` to `_reusable` and back. Groups and indices added late are filled from the
 * live entities.
 */
#include "ecs/context.h"

namespace ecs {

Context::Context(const ContextInfo& info, EntityFactory makeEntity)
    : _info(info), _makeEntity(makeEntity), _pools(info.componentNames.size()), _groupsByComponent(_pools.size()) {
    if (totalComponents() > MaxComponents) throw Error(ToString() + " has too many components.");
}

// Runs while the groups and indices still exist, since destroying the entities updates them. The
// pools hold raw pointers, which nothing else here would delete.
Context::~Context() { Reset(); }

int Context::PooledCount(int index) const {
    CheckIndex(index);
    return static_cast<int>(_pools[index].size());
}

Entity* Context::CreateEntity() {
    if (_reusable.empty()) _reusable.push_back(_storage.emplace_back(_makeEntity(*this)).get());
    Entity* entity = _reusable.back();
    _reusable.pop_back();
    // A reused object gets a new index too, so the index tells creations apart, not objects.
    entity->_creationIndex = _creationIndex++;
    entity->_isEnabled = true;
    _entities.push_back(entity);
    return entity;
}

Group& Context::GetGroup(const Matcher& matcher) {
    CheckOwns(matcher);
    // The map never moves its elements, so the pointers in `_groupsByComponent` and the references
    // handed out stay good as more groups are added.
    const auto [entry, isNew] = _groups.try_emplace(matcher, matcher);
    Group& group = entry->second;
    if (!isNew) return group;

    for (int index = 0; index < totalComponents(); ++index) {
        if (matcher.Watches(index)) _groupsByComponent[index].push_back(&group);
    }
    // An empty mask matches no matcher, so each entity that matches now enters as if it had just
    // gained its components. The new group has no observers yet, so no collector hears of it.
    for (Entity* entity : _entities) group.Update(*entity, {}, entity->_mask);
    return group;
}

void Context::AddEntityIndex(std::unique_ptr<EntityIndex> index) {
    CheckIndex(index->component);
    for (const auto& other : _indices) {
        if (other->name == index->name) throw Error(ToString() + " already has the index " + index->name + ".");
    }
    // The index is stored only after it has accepted every live entity. If it throws, for instance
    // on a key held twice, the context does not keep it.
    for (Entity* entity : _entities) index->Update(*entity, nullptr, entity->_components[index->component]);
    _indices.push_back(std::move(index));
}

EntityIndex& Context::GetEntityIndex(std::string_view name) const {
    for (const auto& index : _indices) {
        if (index->name == name) return *index;
    }
    throw Error(ToString() + " has no index " + std::string(name) + ".");
}

// `Destroy` takes the entity out of `_entities`, so the front is a different one each time and the
// loop ends.
void Context::DestroyAllEntities() {
    while (!_entities.empty()) _entities.front()->Destroy();
}

void Context::ClearComponentPools() {
    for (auto& pool : _pools) {
        for (const IComponent* component : pool) delete component;
        pool.clear();
    }
}

// The pools are cleared last because destroying the entities fills them with the components they
// held.
void Context::Reset() {
    DestroyAllEntities();
    ResetCreationIndex();
    ClearComponentPools();
}

void Context::CheckIndex(int index) const {
    if (index < 0 || index >= totalComponents()) {
        throw Error(ToString() + " has no component " + std::to_string(index) + ".");
    }
}

void Context::CheckOwns(const Matcher& matcher) const {
    if (&matcher.contextInfo() != &_info) throw Error(matcher.ToString() + " is no matcher of " + ToString() + ".");
}

// A pooled instance still has the values of its last use, so the caller must set every field.
IComponent& Context::TakeFromPool(int index) {
    const ContextInfo::Source& source = _info.componentSources[index];
    if (source.shared) return *source.shared;
    if (_pools[index].empty()) return *source.make();
    IComponent* component = _pools[index].back();
    _pools[index].pop_back();
    return *component;
}

void Context::ReturnToPool(int index, IComponent& component) {
    if (!_info.componentSources[index].shared) _pools[index].push_back(&component);
}

void Context::UpdateIndices(Entity& entity, int index, const IComponent* previous, const IComponent* next) {
    for (const auto& entityIndex : _indices) {
        if (entityIndex->component == index) entityIndex->Update(entity, previous, next);
    }
}

void Context::UpdateGroups(Entity& entity, int index, const ComponentMask& before) {
    for (Group* group : _groupsByComponent[index]) group->Update(entity, before, entity._mask);
}

void Context::OnDestroyed(Entity& entity) {
    std::erase(_entities, &entity);
    RecycleIfFree(entity);
}

// Reached from both `Destroy` and `Release`, so whichever comes last frees the object for reuse.
// It cannot be listed twice, because `Retain` refuses a destroyed entity without holders.
void Context::RecycleIfFree(Entity& entity) {
    if (!entity._isEnabled && entity._holders.empty()) _reusable.push_back(&entity);
}

}  // namespace ecs
