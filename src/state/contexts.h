#pragma once

// The game state. The typed classes are generated from components.txt; for a component X and the Ludo context:
//
//   data       e->x().value   e->hasX()   e->AddX(...)   e->ReplaceX(...)   e->RemoveX()
//   flag       e->isX()   e->isX(true)
//   unique     ludo.xEntity()   ludo.x().value   ludo.hasX()   ludo.SetX(...)   ludo.ReplaceX(...)   ludo.isX()
//   query      ludo.GetEntities(LudoMatcher::AllOf(LudoMatcher::Player(), LudoMatcher::Slot()))
//   by id      GetEntityWithPlayerId(ludo, id)
//   event      derive from ILudoAnyTimeListener, override OnAnyTime(LudoEntity*, int), and subscribe with
//              ludo.CreateEntity()->AddLudoAnyTimeListener(this); a subscriber that is gone is never called
//   waiting    hold a LudoEntityRef, which turns null when its entity is destroyed, and never a LudoEntity*
//
// A reactive system names its triggers, and overrides Filter when "still matches" is not enough:
//
//   class EnableDiceSystem : public LudoReactiveSystem {
//   public:
//       explicit EnableDiceSystem(Contexts& contexts)
//           : LudoReactiveSystem(contexts, LudoMatcher::EnableRoll().AddedOrRemoved()) {}
//
//   private:
//       bool Filter(LudoEntity* entity) override { return entity->hasLudoPlayerView(); }
//       void React(LudoEntity* entity) override { ... }
//   };

#include <array>

#include "state/generated.h"

class Contexts {
public:
    static constexpr const char* PlayerId = "PlayerId";

    Contexts() { InitializeEntityIndices(); }

    /// Made on first use; lives until the process ends.
    static Contexts& sharedInstance();

    std::array<ecs::Context*, 4> allContexts() { return {&login, &ludo, &network, &rummy}; }
    void Reset();

    LoginContext login;
    LudoContext ludo;
    NetworkContext network;
    RummyContext rummy;

private:
    void InitializeEntityIndices();
};

using ContextsExtensions::GetEntityWithPlayerId;
