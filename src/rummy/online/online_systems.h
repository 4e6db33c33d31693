/*
 * Declares reactive systems that each wait for one kind of component on a rummy entity, plus two
 * that do their work at start-up. The matcher passed to the base constructor decides what wakes a
 * system, and React then handles one entity at a time. Server data flows in through the
 * notification and variable systems; player choices flow out through the join and button systems.
 */
#pragma once

#include "state/contexts.h"
#include "table/table_network_system.h"

// The systems between the game server and the table's state.
namespace Rummy {

// Fills in the steps that the shared table code leaves to each game: what a new player entity
// needs, what happens once the room is joined, and what to clear when a seat or room is left. The
// overrides are private because they are called through the base class.
class InitializeNetworkSystem : public TableNetworkSystem<RummyContext> {
public:
    explicit InitializeNetworkSystem(Contexts& contexts) : TableNetworkSystem(contexts) {}
    void Initialize() override;

private:
    void CreatePlayerEntity(const SFSUser& user) override;
    void RoomJoined() override;
    void VacateSeat(RummyEntity& player) override;
    void ForgetRoom() override;
};

/// Asks the zone for a table. This request goes without a room and without the token.
class JoinRoomSystem : public RummyReactiveSystem {
public:
    // Wakes when a boot amount has been selected; the amount itself is read from GameData, not
    // from the entity.
    explicit JoinRoomSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::BootAmountSelected()) {}

private:
    void React(RummyEntity* entity) override;
};

/// Turns the server's notifications into one-shot entities.
class NotificationSystem : public RummyReactiveSystem {
public:
    explicit NotificationSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::Notification()) {}

private:
    void React(RummyEntity* entity) override;
    void OnGameState(const QString& state);
    // Returns an entity already marked for destruction; the caller only adds the command.
    RummyEntity* CreateOneShot();
};

// A plain system, not a reactive one: it runs once at start and waits for nothing.
class InitializeRoomSystem : public ecs::System {
public:
    explicit InitializeRoomSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    // Held by reference, so the contexts must outlive the system.
    Contexts& _contexts;
};

// Applies one room variable per entity to the single room entity.
class RoomVariableSystem : public RummyReactiveSystem {
public:
    explicit RoomVariableSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::RoomVariable()) {}

private:
    void React(RummyEntity* entity) override;
};

// Applies one variable to the player whose user id it names.
class PlayerVariableSystem : public RummyReactiveSystem {
public:
    explicit PlayerVariableSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::PlayerVariable()) {}

private:
    void React(RummyEntity* entity) override;
};

/// Ends every turn when the hand is over.
class GameOverSystem : public RummyReactiveSystem {
public:
    explicit GameOverSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::GameOver()) {}

private:
    void React(RummyEntity* entity) override;
};

// Carries out a button click once, then lets the click entity go.
class ButtonClickHandleSystem : public RummyReactiveSystem {
public:
    explicit ButtonClickHandleSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::ButtonClick()) {}

private:
    void React(RummyEntity* entity) override;
};

}  // namespace Rummy
