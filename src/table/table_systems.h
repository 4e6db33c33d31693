#pragma once

#include "state/common_systems.h"
#include "state/contexts.h"

/// Ends a table's `Network` entities and empties its game context when its scene ends.
class BaseTearDownSystem : public ecs::System {
public:
    BaseTearDownSystem(Contexts& contexts, ecs::Context& game) : _contexts(contexts), _game(game) {}

    void TearDown() override {
        EndSceneNetworkEntities(_contexts);
        _game.Reset();
    }

private:
    Contexts& _contexts;
    ecs::Context& _game;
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
