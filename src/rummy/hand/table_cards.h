#pragma once

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "rummy/cards/cards.h"
#include "state/contexts.h"

// The cards that everyone sees, and their movement between the piles and the seats.

/// Marks the open pile's top card in the scene.
class DiscardCard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};

namespace Rummy {

/// The open pile.
class DiscardPile : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cardImage MEMBER cardImage REQUIRED)
    Q_PROPERTY(QQuickItem* jokerIcon MEMBER jokerIcon REQUIRED)

public:
    void SetCard(const Card& card);
    void Clear();
    bool RectOverlaps(const CardView* cardView) const;

    QQuickItem* cardImage = nullptr;
    QQuickItem* jokerIcon = nullptr;
};

/// Shows the local hand half a second after the deal, unless play has begun or ended by then.
class DistributeCardManager : public SceneComponent,
                              public IAnyDistributeCardListener,
                              public IRummyAnyGameOverListener,
                              public IRummyAnyGameStateListener,
                              public IRummyAnyResetGameListener {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnAnyDistributeCard(RummyEntity* entity) override;
    void OnAnyGameOver(RummyEntity*) override { _deal.Stop(); }
    void OnAnyGameState(RummyEntity* entity, const QString& value) override;
    void OnAnyResetGame(RummyEntity*) override {}

protected:
    void Start() override;

private:
    Routine Deal();

    Contexts* contexts = nullptr;
    ecs::Group* playersGroup = nullptr;
    Routine _deal;
};

/// Rebuilds the board when the local hand changes, and locks it once the player is out of the play.
class PlayerSelfCardShowSystem : public RummyReactiveSystem {
public:
    explicit PlayerSelfCardShowSystem(Contexts& contexts);

private:
    bool Filter(RummyEntity* entity) override { return entity->isPlayer(); }
    void React(RummyEntity* entity) override;
};

class TakeCardMoveSystem : public RummyReactiveSystem {
public:
    explicit TakeCardMoveSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::TakeCardCommand()) {}

private:
    void React(RummyEntity* entity) override;
};

/// Only for the other players: the board moves the local player's discard itself.
class DiscardCardMoveSystem : public RummyReactiveSystem {
public:
    explicit DiscardCardMoveSystem(Contexts& contexts)
        : RummyReactiveSystem(contexts, RummyMatcher::DiscardCardCommand()) {}

private:
    void React(RummyEntity* entity) override;
};

class DiscardPileSystem : public RummyReactiveSystem {
public:
    explicit DiscardPileSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::DiscardPile()) {}

private:
    void React(RummyEntity* entity) override;
};

class JokerCardSystem : public RummyReactiveSystem {
public:
    explicit JokerCardSystem(Contexts& contexts) : RummyReactiveSystem(contexts, RummyMatcher::JokerCard()) {}

private:
    void React(RummyEntity* entity) override;
};

}  // namespace Rummy
