#pragma once

#include <memory>

#include "engine/scene_component.h"
#include "state/contexts.h"

namespace Common {

/// Drives a scene's root group of systems: every frame, and through its tear-down when the scene ends. A step that
/// fails is logged and ends there; the app goes on.
class BaseEntityController : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// A subclass runs this first, sets its unique components, and then calls `Run`.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    /// Makes `root` the scene's group and initialises it.
    void Run(std::unique_ptr<Feature> root);

    std::unique_ptr<Feature> systems;
    Contexts* contexts = nullptr;
};

}  // namespace Common
