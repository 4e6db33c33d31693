#pragma once

#include "ecs/listener.h"
#include "ecs/system.h"

namespace ecs {

enum class EventTarget {
    /// Every subscriber of the context hears every entity.
    Any,
    /// Only the subscribers on the changed entity hear it.
    Self,
};

/// Calls the subscribers when a component is added or replaced.
class EventSystem : public CollectingSystem {
protected:
    EventSystem(Context& context, int component, int listenerComponent, EventTarget target);

    /// Copies the values once for each entity, so that a subscriber may replace the component.
    virtual void Read(const IComponent&) {}
    virtual void Notify(Tracked& listener, Entity& entity) = 0;
    /// Called once every subscriber has heard the entity, also when there is none.
    virtual void Delivered(Entity&) {}

private:
    void Run(const std::vector<Entity*>& entities) final;
    void NotifyListenersOn(const Entity& holder, Entity& entity);

    int _component;
    int _listenerComponent;
    /// Null for the target Self.
    const Group* _listeners = nullptr;
    std::vector<EntityRef<Entity>> _entityBuffer;
    ListenerList _listenerBuffer;
};

}  // namespace ecs
