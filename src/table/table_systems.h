#pragma once

#include "state/contexts.h"

/// Empties a table's context when its scene ends. `DestroySystem` ends the scene's `Network` listeners.
class BaseTearDownSystem : public ecs::System {
public:
    explicit BaseTearDownSystem(ecs::Context& context) : _context(context) {}

    void TearDown() override { _context.Reset(); }

private:
    ecs::Context& _context;
};

/// Shows the seconds left while the room's state is "CountDown". Built for `LudoContext` and `RummyContext`:
/// `using CountDownTimerSystem = BaseCountDownTimerSystem<LudoContext>`.
template <typename GameContext>
class BaseCountDownTimerSystem : public ecs::CollectingSystem {
public:
    explicit BaseCountDownTimerSystem(Contexts& contexts);

private:
    void Run(const std::vector<ecs::Entity*>& entities) override;

    GameContext& _context;
    QString _gameStartText;
};
