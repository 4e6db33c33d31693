#pragma once

#include <vector>

#include "ecs/component.h"

namespace ecs {

class Entity;

using ListenerList = std::vector<Weak<Tracked>>;

/// The subscribers of one event, in the order in which they subscribed. One that is gone is never called.
struct ListenerComponent : IComponent {
    ListenerList value;
};

void AddListener(Entity& entity, int index, Tracked* listener);
/// Removes the first occurrence. The entity must hold the listener component.
void RemoveListener(Entity& entity, int index, Tracked* listener, bool removeComponentWhenEmpty);

}  // namespace ecs
