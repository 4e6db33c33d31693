/*
 * Answers questions about the local player and the room by reading their components anew on each
 * call, so nothing here can go stale. Each query checks that the entity exists before it reads a
 * flag or value, which lets views ask before the join is complete. The two selection functions are
 * the only ones that write.
 */
#include "rummy/online/rummy_context_extensions.h"

#include "rummy/hand/card_view.h"

namespace Rummy::RummyContextExtensions {

bool IsActiveSelf(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    return self && self->isPlayerActive();
}

bool IsMyDeclared(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    return self && self->isDeclared();
}

// 0 can mean no local player, no amount sent yet, or an amount of 0; callers cannot tell these
// apart.
int GetMyDropAmount(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    return self && self->hasDropAmount() ? self->dropAmount().Value : 0;
}

// Together with the next function this splits the player's turn in two: before and after a card is
// requested. During the turn exactly one of them is true, outside it neither.
bool IsMyTurnAndCardNotRequested(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    return self && self->isPlayerTurn() && !self->isCardRequested();
}

bool IsMyTurnAndCardRequested(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    return self && self->isPlayerTurn() && self->isCardRequested();
}

bool IsMyTurnArrangeCards(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    return self && self->isTurnArrangeCards();
}

// Example: in "Running" an active player who has not packed or declared is in the hand; once
// isPlayerPack is set the answer turns false. In "Result" it is false for everyone.
bool IsInHand(RummyContext& context) {
    const RummyEntity* self = context.playerSelfEntity();
    const bool dealt =
        IsGameState(context, u"Distribute") || IsGameState(context, u"Running") || IsGameState(context, u"Declaring");
    return dealt && self && self->isPlayerActive() && !self->isPlayerPack() && !self->isDeclared();
}

void ClearSelectedCards(RummyContext& context) { context.ReplaceSelectedCards({}); }

// Replaces the whole selection, so any cards selected before are dropped.
void SetSelectedCard(RummyContext& context, CardView* cardView) { context.ReplaceSelectedCards({cardView}); }

// False while the room has no state yet, whatever state is asked for.
bool IsGameState(RummyContext& context, QStringView state) {
    const RummyEntity* room = context.roomEntity();
    return room && room->hasGameState() && room->gameState().value == state;
}

// Blank text counts as no card and is never handed to the parser.
std::optional<Card> GetCutCard(RummyContext& context) {
    const RummyEntity* room = context.roomEntity();
    if (!room || !room->hasJokerCard() || room->jokerCard().Value.trimmed().isEmpty()) return std::nullopt;
    return context.cards().value->GetCard(room->jokerCard().Value);
}

}  // namespace Rummy::RummyContextExtensions
