#pragma once

#include "state/contexts.h"
#include "table/table_systems.h"

namespace Rummy {

/// Gives a player a seat view once the seat is known. The view stays if the seat changes later.
class AddPlayerSystem : public RummyReactiveSystem {
public:
    explicit AddPlayerSystem(Contexts& contexts);

private:
    void React(RummyEntity* entity) override;
};

/// Takes the player's seat view off its seat, which shows its button again once no view stands there.
void FreeSeat(const RummyEntity& player);

class PlayerLeaveSystem : public RummyReactiveSystem {
public:
    explicit PlayerLeaveSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::Player().Removed()) {}

private:
    bool Filter(RummyEntity* entity) override { return entity->hasPlayerView(); }
    void React(RummyEntity* entity) override;
};

/// Only the local player's seat shows chips.
class ChangePlayerChipsSystem : public RummyReactiveSystem {
public:
    explicit ChangePlayerChipsSystem(Contexts& contexts);

private:
    void React(RummyEntity* entity) override;
};

/// Runs the ring of whoever has to draw, discard or arrange a show.
class PlayerProgressSystem : public RummyReactiveSystem {
public:
    explicit PlayerProgressSystem(Contexts& contexts);

private:
    bool Filter(RummyEntity* entity) override { return entity->isPlayer() && entity->hasPlayerView(); }
    void React(RummyEntity* entity) override;
};

/// Visits every seat in every frame.
class EverySeatSystem : public ecs::System {
public:
    explicit EverySeatSystem(Contexts& contexts);
    void Execute() final;

private:
    virtual void Apply(const RummyEntity& player, RummyPlayerView& seat) = 0;

    const ecs::Group& _seated;
};

class PlayerActiveStateChangeSystem : public EverySeatSystem {
public:
    using EverySeatSystem::EverySeatSystem;

private:
    void Apply(const RummyEntity& player, RummyPlayerView& seat) override;
};

class DealerSymbolHideShowSystem : public EverySeatSystem {
public:
    using EverySeatSystem::EverySeatSystem;

private:
    void Apply(const RummyEntity& player, RummyPlayerView& seat) override;
};

using CountDownTimerSystem = BaseCountDownTimerSystem<RummyContext>;

}  // namespace Rummy
