/*
 * Reacts to player entities and keeps their seat views in step. AddPlayerSystem creates and links
 * a view, after which the chip, turn and per-frame systems find it through SeatOf, and
 * PlayerLeaveSystem removes it and flags the entity for destruction. The systems in between match
 * or filter on PlayerView and so use the result of SeatOf without a null check, while FreeSeat
 * also accepts a player without a view.
 */
#include "rummy/seats/seat_systems.h"

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/stage.h"
#include "foundation/audio/audio_service.h"
#include "platform/device.h"
#include "rummy/cards/rummy_configs.h"
#include "rummy/hand/live_views.h"
#include "rummy/seats/rummy_player_view.h"
#include "rummy/seats/slots.h"

namespace Rummy {

using M = RummyMatcher;

AddPlayerSystem::AddPlayerSystem(Contexts& contexts)
    : RummyReactiveSystem(contexts, M::AllOf(M::Player(), M::Slot())) {}

void AddPlayerSystem::React(RummyEntity* entity) {
    TeenPatti::SlotView* slot = SlotsManager::Instance->GetSlot(entity->slot().value);
    if (!slot || entity->hasPlayerView()) return;

    auto* view = Instantiate<RummyPlayerView>(_contexts.rummy.rummyConfigs().value->playerViewPrefab, slot->item());
    slot->Hide();
    if (entity->isPlayerSelf() && SlotsManager::Instance->staticPosition) {
        SlotsManager::Instance->SiftPositions(slot->number, 0);
    }
    view->Link(entity);
    entity->AddPlayerView(view);
    entity->AddViewIndex(SiblingIndex(view->item()));
    view->SetPlayer(true);
    view->SetPlayerName(entity->playerName().value);
}

void FreeSeat(const RummyEntity& player) {
    RummyPlayerView* seat = SeatOf(&player);
    if (!seat) return;
    // The seat that the view stands on is the one to free, even if the player's "slot" has changed since.
    QQuickItem* view = seat->item();
    Remove(view);
    // Counted after the removal: if another player's view already stands on this seat, the list is
    // not empty and the button stays hidden. The parent is still read here, so Remove must leave
    // that link in place.
    if (LiveViews<RummyPlayerView>(view->parentItem()).isEmpty()) Find<TeenPatti::SlotView>(view->parentItem())->Show();
}

void PlayerLeaveSystem::React(RummyEntity* entity) {
    Log::Info("Player left..");
    FreeSeat(*entity);
    entity->isDestroy(true);
    if (entity->isPlayerSelf()) Scenes::Load(_contexts.network.sceneToLoad().value);
}

ChangePlayerChipsSystem::ChangePlayerChipsSystem(Contexts& contexts)
    : RummyReactiveSystem(contexts, M::AllOf(M::Player(), M::PlayerView(), M::PlayerChips())) {}

void ChangePlayerChipsSystem::React(RummyEntity* entity) {
    if (entity->isPlayerSelf()) SeatOf(entity)->SetPlayerChips(entity->playerChips().value);
}

// Watches removals too, since the end of a turn has to stop the ring.
PlayerProgressSystem::PlayerProgressSystem(Contexts& contexts)
    : RummyReactiveSystem(contexts, {M::AllOf(M::Player(), M::PlayerView(), M::PlayerTurn()).AddedOrRemoved(),
                                     M::AllOf(M::Player(), M::PlayerView(), M::TurnArrangeCards()).AddedOrRemoved()}) {}

void PlayerProgressSystem::React(RummyEntity* entity) {
    // Going from a turn straight to arranging leaves one flag set, so the ring is started afresh
    // with the full turn time.
    if (!entity->isPlayerTurn() && !entity->isTurnArrangeCards()) return SeatOf(entity)->StopProgress();
    if (entity->isPlayerSelf()) {
        AudioService::Play(SoundType::PlayerTurn);
        Platform::device->Vibrate();
    }
    SeatOf(entity)->StartProgress();
}

EverySeatSystem::EverySeatSystem(Contexts& contexts)
    : _seated(contexts.rummy.GetGroup(M::AllOf(M::Player(), M::PlayerView()))) {}

void EverySeatSystem::Execute() {
    for (const ecs::Entity* entity : _seated.entities()) {
        const auto* player = static_cast<const RummyEntity*>(entity);
        Apply(*player, *SeatOf(player));
    }
}

void PlayerActiveStateChangeSystem::Apply(const RummyEntity& player, RummyPlayerView& seat) {
    // For an inactive player this replaces the opacity of 1 that SetPlayer(true) gave the new
    // view.
    seat.SetViewActive(player.isPlayerActive());
}

void DealerSymbolHideShowSystem::Apply(const RummyEntity& player, RummyPlayerView& seat) {
    seat.dealerSymbol->setVisible(player.isPlayerDealer());
}

}  // namespace Rummy
