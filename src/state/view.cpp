/*
 * A view retains its entity in `Link` and releases it exactly once, through `destroy` or the
 * destructor.
 */
#include "state/view.h"

#include "engine/scene_objects.h"

void View::Link(ecs::Entity* entity) {
    if (_entity) throw ecs::Error("The view is already linked to " + _entity->ToString() + ".");
    entity->Retain(this);
    _entity = entity;
}

void View::destroy() {
    Unlink();
    Destroy(item());
}

void View::Unlink() {
    // The pointer is cleared before the release, so a second call, as from the destructor after
    // `destroy`, does nothing.
    if (_entity) std::exchange(_entity, nullptr)->Release(this);
}
