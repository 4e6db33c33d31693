/*
 * The scene's callbacks are turned into steps of one group of systems, which `Run` takes over and
 * `OnDestroy` tears down. Until `Run` is called, and again after `OnDestroy`, there is no group
 * and a frame does nothing.
 */
#include "state/base_entity_controller.h"

#include "engine/log.h"
#include "state/common_systems.h"

namespace Common {

namespace {

// Catches only what derives from `std::exception`; anything else passes through to the caller.
void RunStep(Feature& systems, void (ecs::Systems::*step)()) {
    try {
        (systems.*step)();
    } catch (const std::exception& error) {
        Log::Error(QStringLiteral("A system failed: ") + QString::fromUtf8(error.what()));
    }
}

}  // namespace

void BaseEntityController::Start() { contexts = &Contexts::sharedInstance(); }

void BaseEntityController::Run(std::unique_ptr<Feature> root) {
    systems = std::move(root);
    RunStep(*systems, &Feature::Initialize);
}

void BaseEntityController::Update() {
    if (!systems) return;
    RunStep(*systems, &Feature::Execute);
    // A separate step, so that cleanup still runs in a frame whose `Execute` threw.
    RunStep(*systems, &Feature::Cleanup);
}

void BaseEntityController::OnDestroy() {
    if (!systems) return;
    // Reactive systems are switched off and emptied first, so that they do not gather the changes
    // that tear-down makes.
    systems->DeactivateReactiveSystems();
    systems->ClearReactiveSystems();
    RunStep(*systems, &Feature::TearDown);
    systems.reset();
}

void BaseEntityController::OnApplicationQuit() { DisconnectGameServer(Contexts::sharedInstance()); }

}  // namespace Common
