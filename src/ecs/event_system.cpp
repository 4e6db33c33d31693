/*
 * Stores subscribers as a component on entities and calls them when a watched component is added
 * or replaced. `Run` reads the value of each collected entity, notifies the listeners, then calls
 * `Delivered`. Subscribers may change entities and subscriptions while they run, so the loops go
 * over copies and check again before each call.
 */
#include "ecs/event_system.h"

#include <algorithm>

namespace ecs {

namespace {

ListenerComponent& AsListeners(IComponent& component) { return static_cast<ListenerComponent&>(component); }

}  // namespace

void AddListener(Entity& entity, int index, Tracked* listener) {
    const bool held = entity.HasComponent(index);
    ListenerComponent& listeners = AsListeners(held ? entity.GetComponent(index) : entity.CreateComponent(index));
    // An instance from the pool may still carry the subscribers of its last use. A listener added
    // twice is kept twice and called twice.
    if (!held) listeners.value.clear();
    listeners.value.push_back(listener);
    entity.ReplaceComponent(index, listeners);
}

void RemoveListener(Entity& entity, int index, Tracked* listener, bool removeComponentWhenEmpty) {
    ListenerComponent& listeners = AsListeners(entity.GetComponent(index));
    // A listener that is not found leaves the list alone, but the component is still replaced or
    // removed below.
    const auto found = std::ranges::find(listeners.value, listener, &Weak<Tracked>::get);
    if (found != listeners.value.end()) listeners.value.erase(found);
    if (removeComponentWhenEmpty && listeners.value.empty()) {
        entity.RemoveComponent(index);
    } else {
        entity.ReplaceComponent(index, listeners);
    }
}

EventSystem::EventSystem(Context& context, int component, int listenerComponent, EventTarget target)
    : _component(component), _listenerComponent(listenerComponent) {
    const ContextInfo& info = context.contextInfo();
    Watch(context, {Matcher::AllOf(info, {component})});
    if (target == EventTarget::Any) _listeners = &context.GetGroup(Matcher::AllOf(info, {listenerComponent}));
}

void EventSystem::Run(const std::vector<Entity*>& entities) {
    for (Entity* entity : entities) {
        // A subscriber to an earlier entity may have changed this one.
        if (!entity->HasComponent(_component)) continue;
        Read(entity->GetComponent(_component));
        if (_listeners) {
            // The copy holds references that turn null, so a holder destroyed by an earlier
            // subscriber is skipped.
            _entityBuffer.assign(_listeners->entities().begin(), _listeners->entities().end());
            for (const Entity* holder : _entityBuffer) {
                if (holder) NotifyListenersOn(*holder, *entity);
            }
        } else {
            NotifyListenersOn(*entity, *entity);
        }
        // A subscriber may have destroyed the entity. One that has merely lost the component still
        // counts as delivered.
        if (entity->isEnabled()) Delivered(*entity);
    }
}

void EventSystem::NotifyListenersOn(const Entity& holder, Entity& entity) {
    if (!holder.HasComponent(_listenerComponent)) return;
    // Subscribing or unsubscribing during a call takes effect in the next round, while a listener
    // that is destroyed meanwhile turns null and is skipped.
    _listenerBuffer = AsListeners(holder.GetComponent(_listenerComponent)).value;
    for (Tracked* listener : _listenerBuffer) {
        if (listener) Notify(*listener, entity);
    }
}

}  // namespace ecs
