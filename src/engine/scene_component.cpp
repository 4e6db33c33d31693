/*
 * Holds the live components in one list and walks it to start, update and notify them. classBegin
 * enters a component there and among the newcomers; WakeNew takes the completed newcomers, ties
 * them to their item's visibility and wakes the whole batch before enabling it. From then on
 * FollowItem compares the item's visibility with the component's flags and calls the hook that is
 * due. Destruction goes through FollowItem too, so an enabled component gets OnDisable before
 * OnDestroy.
 */
#include "engine/scene_component.h"

#include <algorithm>
#include <vector>

#include "engine/scene_objects.h"

namespace {

// In creation order. A deleted component leaves a null, which the next Update sweeps out.
std::vector<SceneComponent*> components;
std::vector<QPointer<SceneComponent>> newcomers;
std::vector<QPointer<QObject>> doomed;

template <typename Step>
void ForEachComponent(Step step) {
    // By index, with the size read anew each time: a step may create components, and the push_back
    // would invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]) step(*components[i]);
    }
}

}  // namespace

// Nulled rather than erased, so that a loop in progress keeps its place.
SceneComponent::~SceneComponent() { std::ranges::replace(components, this, nullptr); }

void SceneComponent::classBegin() {
    components.push_back(this);
    newcomers.emplace_back(this);
}

void Lifecycle::Wake(SceneComponent& component) {
    if (component._awake || component._destroyed || !component.item()->isVisible()) return;
    component._awake = true;
    component.Awake();
}

void Lifecycle::FollowItem(SceneComponent& component) {
    // An item that is being deleted no longer casts.
    if (!component.item()) return;
    Wake(component);
    const bool active = component._awake && !component._destroyed && component.item()->isVisible();
    if (active == component._enabled) return;
    // Set before the hook runs, so that a hook which changes visibility again finds the new state
    // and is not repeated.
    component._enabled = active;
    active ? component.OnEnable() : component.OnDisable();
}

void Lifecycle::WakeNew() {
    if (newcomers.empty()) return;
    std::vector<QPointer<SceneComponent>> batch;
    for (const auto& component : std::exchange(newcomers, {})) {
        if (!component) continue;
        if (!component->_complete) {
            // Still being built by QML; it waits for a later call.
            newcomers.push_back(component);
        } else if (!component->item()) {
            qWarning() << component << "must be declared inside an item";
        } else {
            QObject::connect(component->item(), &QQuickItem::visibleChanged, component,
                             [component] { FollowItem(*component); });
            batch.push_back(component);
        }
    }
    for (const auto step : {Wake, FollowItem}) {
        for (const auto& component : batch) {
            if (component) step(*component);
        }
    }
}

void Lifecycle::StartEnabled() {
    // Starting one component may enable another that was already passed over.
    for (bool again = true; std::exchange(again, false);) {
        WakeNew();
        ForEachComponent([&](SceneComponent& component) {
            if (!component._enabled || component._started) return;
            // The flag goes first, so that a nested StartEnabled cannot start it twice. `again`
            // asks for another pass.
            component._started = again = true;
            component.Start();
        });
    }
}

void Lifecycle::Update() {
    std::erase(components, nullptr);
    ForEachComponent([](SceneComponent& component) {
        if (component._enabled && component._started) component.Update();
    });
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    ForEachComponent([=](SceneComponent& component) {
        if (component._enabled) component.OnApplicationFocus(hasFocus);
    });
}

void Lifecycle::NotifyQuit() {
    ForEachComponent([](SceneComponent& component) {
        if (component._enabled) component.OnApplicationQuit();
    });
}

void Lifecycle::DestroyAtEndOfFrame(QObject* object) { doomed.emplace_back(object); }

void Lifecycle::DestroyPending() {
    while (!doomed.empty()) {
        // OnDestroy may queue more objects, hence the outer loop. One deleted meanwhile reads as
        // null, for which DestroyNow does nothing.
        for (const auto& object : std::exchange(doomed, {})) DestroyNow(object);
    }
}

void Lifecycle::DestroyNow(QObject* object) {
    const QPointer<QObject> guard = object;
    std::vector<QPointer<SceneComponent>> ending;
    if (auto* component = qobject_cast<SceneComponent*>(object)) ending.emplace_back(component);
    for (auto* component : FindAll<SceneComponent>(qobject_cast<QQuickItem*>(object))) ending.emplace_back(component);

    // Marks everything before the first hook runs, and drops what an outer DestroyNow has marked
    // already, so that OnDestroy comes once.
    std::erase_if(ending, [](const auto& component) { return std::exchange(component->_destroyed, true); });
    for (const auto& component : ending) {
        if (component) FollowItem(*component);
    }
    for (const auto& component : ending) {
        if (component && component->_awake) component->OnDestroy();
    }
    // Null by now if a hook has deleted the object itself.
    delete guard.data();
}
