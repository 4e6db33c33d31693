/*
 * Animates cards between the piles and the seats and keeps the open pile, the cut card and the
 * local hand up to date. The systems react to changes of table entities: take and discard commands
 * start flights of temporary card items, while changes to the open pile or the cut card set
 * sprites in place. The local hand is rebuilt through CardsSorter, either by DistributeCardManager
 * after a deal or by PlayerSelfCardShowSystem when the player's state changes.
 */
#include "rummy/hand/table_cards.h"

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/helpers/extensions.h"
#include "rummy/cards/card_utils.h"
#include "rummy/hand/card_view.h"
#include "rummy/hand/cards_sorter.h"
#include "rummy/online/rummy_context_extensions.h"
#include "rummy/seats/rummy_player_view.h"

namespace Rummy {
namespace {

using M = RummyMatcher;

// Empty when the player has no seat view, in which case the callers skip the flight.
std::optional<QPointF> SeatPosition(const RummyEntity* player) {
    const RummyPlayerView* seat = SeatOf(player);
    if (!seat) return std::nullopt;
    return WorldPosition(seat->item());
}

void FlyFaceUp(RummyContext& table, const QString& cardText, QPointF from, QPointF to) {
    // Text that names no card starts no flight.
    const auto card = table.cards().value->GetCard(cardText);
    if (!card) return;
    auto* view = Instantiate<CardView>(table.rummyConfigs().value->card, table.refs().Value.spawnArea);
    view->Bind(*card, GetCutCard(table), false);
    SetWorldPosition(view->item(), from);
    view->FlyTo(to);
}

}  // namespace

void DiscardPile::SetCard(const Card& card) {
    cardImage->setVisible(true);
    SetSprite(cardImage, card.image);
    const auto cutCard = GetCutCard(Table());
    jokerIcon->setVisible(cutCard && CardUtils::HasWildMark(card, *cutCard));
}

void DiscardPile::Clear() {
    cardImage->setVisible(false);
    jokerIcon->setVisible(false);
}

bool DiscardPile::RectOverlaps(const CardView* cardView) const {
    return Extensions::RectOverlaps(item(), cardView->item());
}

void DistributeCardManager::Start() {
    contexts = &Contexts::sharedInstance();
    RummyContext& table = contexts->rummy;
    // The group is set up once but read when Deal resumes, so it gives the player who matches at
    // that moment.
    playersGroup = &table.GetGroup(
        M::AllOf(M::Player(), M::PlayerView(), M::PlayerActive(), M::ViewIndex(), M::PlayerSelf(), M::PlayerCards()));
    table.CreateEntity()->AddAnyDistributeCardListener(this);
    table.CreateEntity()->AddRummyAnyGameOverListener(this);
    table.CreateEntity()->AddRummyAnyGameStateListener(this);
    table.CreateEntity()->AddRummyAnyResetGameListener(this);
}

void DistributeCardManager::OnAnyDistributeCard(RummyEntity* entity) {
    // A second deal within the half second replaces the first, so the hand is built once.
    _deal.Stop();
    _deal = Deal();
    entity->isDestroy(true);
}

void DistributeCardManager::OnAnyGameState(RummyEntity*, const QString& value) {
    // Once play runs, a late Deal would rebuild the board and end any drag or selection.
    if (value == "Running") _deal.Stop();
}

Routine DistributeCardManager::Deal() {
    co_await Seconds(0.5);
    const auto* self = static_cast<RummyEntity*>(playersGroup->GetSingleEntity());
    if (self) CardsSorter::Instance->UpdateUI(self->playerCards().value, true);
}

// Packing and declaring are watched as well as the cards, since they change whether the hand can
// be clicked even when its text stays the same.
PlayerSelfCardShowSystem::PlayerSelfCardShowSystem(Contexts& contexts)
    : RummyReactiveSystem(contexts, {M::AllOf(M::Player(), M::PlayerSelf(), M::PlayerCards()).AddedOrRemoved(),
                                     M::AllOf(M::Player(), M::PlayerSelf(), M::PlayerPack()).AddedOrRemoved(),
                                     M::AllOf(M::Player(), M::PlayerSelf(), M::Declared()).AddedOrRemoved()}) {}

void PlayerSelfCardShowSystem::React(RummyEntity* entity) {
    const bool clickable = !entity->isPlayerPack() && !entity->isDeclared() && entity->isPlayerActive();
    CardsSorter::Instance->UpdateUI(entity->playerCards().value, clickable);
}

void TakeCardMoveSystem::React(RummyEntity* entity) {
    RummyContext& table = _contexts.rummy;
    const auto command = entity->takeCardCommand();
    const RummyEntity* player = GetEntityWithPlayerId(table, command.PlayerId);
    if (!player) return;
    // A card the local player takes flies to the last card of the hand; without any cards there is
    // no target and no flight.
    const auto target = player->isPlayerSelf() ? CardsSorter::Instance->CardPositionToTake() : SeatPosition(player);
    if (!target) return;

    const Refs refs = table.refs().Value;
    if (command.From == "Discard") {
        FlyFaceUp(table, command.Card, WorldPosition(refs.discardPile->item()), *target);
    } else if (player->isPlayerSelf()) {
        FlyFaceUp(table, command.Card, WorldPosition(refs.stack), *target);
    } else {
        // Another player's card from the stack is shown by its back. It is moved as a bare item,
        // so Fly is called directly.
        QQuickItem* back = Instantiate(table.rummyConfigs().value->backCardPrefab, refs.spawnArea);
        SetWorldPosition(back, WorldPosition(refs.stack));
        Fly(back, *target);
    }
}

void DiscardCardMoveSystem::React(RummyEntity* entity) {
    RummyContext& table = _contexts.rummy;
    const auto command = entity->discardCardCommand();
    const RummyEntity* player = GetEntityWithPlayerId(table, command.PlayerId);
    if (!player || player->isPlayerSelf()) return;
    if (const auto seat = SeatPosition(player)) {
        FlyFaceUp(table, command.Card, *seat, WorldPosition(table.refs().Value.discardPile->item()));
    }
}

void DiscardPileSystem::React(RummyEntity* entity) {
    const QString text = entity->discardPile().Value.trimmed();
    // Empty text, like text that names no card, leaves the pile showing what it showed before.
    if (text.isEmpty()) return;
    RummyContext& table = _contexts.rummy;
    if (const auto card = table.cards().value->GetCard(text)) table.refs().Value.discardPile->SetCard(*card);
}

void JokerCardSystem::React(RummyEntity*) {
    // Without a cut card the old picture stays.
    if (const auto card = GetCutCard(_contexts.rummy)) SetSprite(_contexts.rummy.refs().Value.jokerCard, card->image);
}

}  // namespace Rummy
