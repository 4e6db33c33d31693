#pragma once

#include "rummy/cards/cards.h"
#include "rummy/cards/rummy_configs.h"
#include "state/contexts.h"

namespace Rummy {

/// The table's state, for views, which are not handed the contexts.
inline RummyContext& Table() { return Contexts::sharedInstance().rummy; }

/// Questions about the local player answer false or 0 while there is none.
inline namespace RummyContextExtensions {

bool IsActiveSelf(RummyContext& context);
bool IsMyDeclared(RummyContext& context);
int GetMyDropAmount(RummyContext& context);
bool IsMyTurnAndCardNotRequested(RummyContext& context);
bool IsMyTurnAndCardRequested(RummyContext& context);
bool IsMyTurnArrangeCards(RummyContext& context);
/// Dealt into the hand in play and still playing it, so that leaving would count as a drop.
bool IsInHand(RummyContext& context);

/// Raises the selection event even when nothing was selected; the action buttons refresh on it.
void ClearSelectedCards(RummyContext& context);
void SetSelectedCard(RummyContext& context, CardView* cardView);

bool IsGameState(RummyContext& context, QStringView state);
/// Nothing while the room has none, or when its text is malformed.
std::optional<Card> GetCutCard(RummyContext& context);

}  // namespace RummyContextExtensions

}  // namespace Rummy
