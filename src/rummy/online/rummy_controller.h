/*
 * Collects the objects that the QML scene declares and passes them to the game state when the
 * controller starts. Most properties write straight into refs, which is then handed over as a
 * whole; spawn position, configs and cards are passed on one by one. The required properties make
 * the QML engine refuse a scene that leaves one out.
 */
#pragma once

#include "engine/audio_source.h"
#include "rummy/cards/cards.h"
#include "rummy/cards/rummy_configs.h"
#include "rummy/hand/table_cards.h"
#include "state/base_entity_controller.h"
#include "table/table_views.h"

namespace Rummy {

/// Hands the scene's objects to the game state and runs the table's systems.
class RummyController : public Common::BaseEntityController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cardSpawnPosition MEMBER cardSpawnPosition REQUIRED)
    Q_PROPERTY(Rummy::RummyConfigs* configs MEMBER configs REQUIRED)
    Q_PROPERTY(Cards* cards MEMBER cards REQUIRED)
    Q_PROPERTY(AudioSource* musicAudioSource MEMBER(refs.musicAudioSource) REQUIRED)
    Q_PROPERTY(AudioSource* soundEffectAudioSource MEMBER(refs.soundEffectAudioSource) REQUIRED)
    Q_PROPERTY(QQuickItem* spawnArea MEMBER(refs.spawnArea) REQUIRED)
    Q_PROPERTY(QQuickItem* dealerView MEMBER(refs.dealerView))
    Q_PROPERTY(QQuickItem* waitingForPlayerPanel MEMBER(refs.waitingForPlayerPanel) REQUIRED)
    Q_PROPERTY(QQuickItem* declaringPanel MEMBER(refs.declaringPanel) REQUIRED)
    Q_PROPERTY(QQuickItem* noInternetPanel MEMBER(refs.noInternetPanel) REQUIRED)
    Q_PROPERTY(CountDownView* countDownView MEMBER(refs.countDownView) REQUIRED)
    Q_PROPERTY(Rummy::DiscardPile* discardPile MEMBER(refs.discardPile) REQUIRED)
    Q_PROPERTY(QQuickItem* stack MEMBER(refs.stack) REQUIRED)
    Q_PROPERTY(QQuickItem* jokerCard MEMBER(refs.jokerCard) REQUIRED)
    Q_PROPERTY(QQuickItem* showSpot MEMBER(refs.showSpot) REQUIRED)

public:
    // Plain pointers to objects that the controller does not delete. They are null until QML sets
    // them, which has to happen before Start.
    QQuickItem* cardSpawnPosition = nullptr;
    RummyConfigs* configs = nullptr;
    Cards* cards = nullptr;
    // Filled from two sides: the properties set the scene items, and Start adds the sounds.
    // dealerView is not required, so it may still be null.
    Refs refs;

protected:
    // Passes the members above to the contexts, then runs the systems.
    void Start() override;
};

}  // namespace Rummy
