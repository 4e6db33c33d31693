/*
 * Changes the components of an entity and guards its lifetime. Adding, replacing, removing and
 * destroying all end in `Change`, which keeps the component slots, the mask, the indices and the
 * groups in step. A slot is null exactly when its mask bit is clear. Holders delay only the reuse
 * of the object, not its destruction.
 */
#include "ecs/entity.h"

#include <algorithm>

#include "ecs/context.h"

namespace ecs {

Entity::Entity(Context& context) : _context(context), _components(context.totalComponents()) {}

Entity::~Entity() = default;

bool Entity::Matches(const Matcher& matcher) const {
    _context.CheckOwns(matcher);
    return matcher.Matches(_mask);
}

bool Entity::HasComponent(int index) const {
    _context.CheckIndex(index);
    return _mask[index];
}

IComponent& Entity::GetComponent(int index) const {
    if (!HasComponent(index)) throw Error(ToString() + " has no " + NameOf(index) + " to read.");
    return *_components[index];
}

IComponent& Entity::CreateComponent(int index) {
    _context.CheckIndex(index);
    return _context.TakeFromPool(index);
}

void Entity::AddComponent(int index, IComponent& component) { Put(index, component, false); }

void Entity::ReplaceComponent(int index, IComponent& component) { Put(index, component, true); }

void Entity::RemoveComponent(int index) {
    if (!HasComponent(index)) throw Error(ToString() + " has no " + NameOf(index) + " to remove.");
    Change(index, nullptr);
}

void Entity::SetFlag(int index, bool value) {
    // Setting a flag to the value it has does nothing, so no group or collector hears of it,
    // unlike a replace.
    if (value == HasComponent(index)) return;
    if (value) {
        AddComponent(index, CreateComponent(index));
    } else {
        RemoveComponent(index);
    }
}

void Entity::Destroy() {
    if (!_isEnabled) throw Error(ToString() + " is already destroyed.");
    // Components go one at a time, and groups see each step. An entity with components 2 and 5
    // stays in the group AnyOf(2, 5) when 2 goes and leaves it when 5 goes.
    for (int index = 0; _mask.any(); ++index) {
        if (_mask[index]) Change(index, nullptr);
    }
    // The entity is disabled only now because collectors may retain it during the loop, which a
    // disabled entity without holders refuses. The new generation turns every `EntityRef` to it
    // null, even after reuse.
    _isEnabled = false;
    ++_generation;
    _context.OnDestroyed(*this);
}

void Entity::Retain(const void* holder) {
    if (IsRetainedBy(holder)) throw Error(ToString() + " is already retained by this holder.");
    // A destroyed entity that still has a holder may gain another; without one it is already up
    // for reuse.
    if (!_isEnabled && _holders.empty()) throw Error(ToString() + " is destroyed and cannot be retained.");
    _holders.push_back(holder);
}

void Entity::Release(const void* holder) {
    if (std::erase(_holders, holder) == 0) throw Error(ToString() + " is not retained by this holder.");
    _context.RecycleIfFree(*this);
}

bool Entity::IsRetainedBy(const void* holder) const { return std::ranges::find(_holders, holder) != _holders.end(); }

std::string Entity::ToString() const {
    std::string names;
    for (int index = 0; index < std::ssize(_components); ++index) {
        if (_mask[index]) names += (names.empty() ? "" : ", ") + std::string(NameOf(index));
    }
    return _context.ToString() + " entity " + std::to_string(_creationIndex) + " (" + names + ")";
}

const char* Entity::NameOf(int index) const { return _context.contextInfo().componentNames[index]; }

void Entity::Put(int index, IComponent& component, bool mayReplace) {
    const bool held = HasComponent(index);
    try {
        if (!_isEnabled) throw Error(ToString() + " is destroyed and cannot take " + NameOf(index) + ".");
        if (held && !mayReplace) throw Error(ToString() + " already has " + NameOf(index) + ".", "Replace it instead.");
        Change(index, &component);
    } catch (const Error&) {
        // A refused component goes back to its pool, so the caller need not return it. The
        // instance that the entity already holds is the exception: pooling it would let a second
        // entity take it while this one still uses it.
        if (&component != _components[index]) _context.ReturnToPool(index, component);
        throw;
    }
}

// A null component means removal. Handing in the instance already held counts as a replace, which
// is how values edited in place are announced.
void Entity::Change(int index, IComponent* component) {
    IComponent* previous = _components[index];
    // The indices go first because they may refuse the change.
    _context.UpdateIndices(*this, index, previous, component);

    // A replace leaves the mask as it was, and `Group::Update` recognizes it by the two equal
    // masks.
    const ComponentMask before = _mask;
    _components[index] = component;
    _mask[index] = component != nullptr;
    _context.UpdateGroups(*this, index, before);
    // The old instance is pooled last, once the slot no longer points at it.
    if (previous && previous != component) _context.ReturnToPool(index, *previous);
}

}  // namespace ecs
