/*
 * Fills two panels from text that the server keeps on the player entities: the local player's past
 * hands, and the discards of each active player. Both clear their rows first and build them again
 * from the current text, so missing or malformed text leaves a list empty, not out of date. On the
 * discard panel a tab reports its player to the manager, which then redraws the cards.
 */
#include "rummy/results/history_views.h"

#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "platform/rest_client.h"
#include "rummy/hand/card_view.h"
#include "rummy/hand/live_views.h"
#include "rummy/online/rummy_context_extensions.h"

using Rummy::RemoveChildren;
using Rummy::Table;

// The flag is set from C++, so bound() must be emitted for QML bindings on isWinner to see the new
// value.
void HandHistoryItemView::Bind(const HandHistory& history) {
    _isWinner = history.is_winner;
    Q_EMIT bound();
    SetText(txtGameId, Format("GameID: {0}", history.handId));
    SetText(txtResult, Format("Result: {0}", history.is_winner ? "Win" : "Lost"));
    SetText(txtPoints, Format("Point: {0}", history.points));
    SetText(txtChips, Format("Chips: {0}", history.pl));
}

void HandHistoryManager::OnEnable() {
    RemoveChildren(content);
    const RummyEntity* self = Table().playerSelfEntity();
    if (!self || !self->hasHandHistory() || self->handHistory().Value.trimmed().isEmpty()) return;

    // The text is a bare JSON array, while the parser is given a type with a data field, so it is
    // wrapped first: [{"points":20}] becomes {"data":[{"points":20}]}.
    const auto reply = Json::Parse<BaseResponse<QList<HandHistory>>>("{\"data\":" + self->handHistory().Value + "}");
    if (!reply) return Log::Error("Malformed handHistory text");
    for (const HandHistory& hand : reply->data) Instantiate<HandHistoryItemView>(itemPrefab, content)->Bind(hand);
}

void DiscardUserButton::Bind(RummyEntity* playerEntity, QObject* userTogleGroup) {
    userEntity = playerEntity;
    SetText(txtName, playerEntity->playerName().value);
    item()->setProperty("toggleGroup", QVariant::fromValue(userTogleGroup));
}

// Only switching on matters; the tab that goes off in the same change must not select its player
// again.
void DiscardUserButton::Start() {
    OnToggle(button, this, [this](bool isOn) {
        if (isOn) DiscardHistoryManager::Instance->TabSelected(userEntity);
    });
}

// Makes one tab for each active player and turns on the first. With no active players both lists
// stay empty.
void DiscardHistoryManager::SetupLayout() {
    RemoveChildren(contentUsers);
    RemoveChildren(contentCards);
    const auto players = Table().GetEntities(RummyMatcher::AllOf(RummyMatcher::Player(), RummyMatcher::PlayerActive()));
    for (RummyEntity* player : players) {
        auto* tab = Instantiate<DiscardUserButton>(userButtonPrefab, contentUsers);
        tab->Bind(player, userToggleGroup);
        SetOn(tab->item(), player == players.front());
    }
    // Shows the first player's cards by a direct call, so they appear without waiting for a toggle
    // event.
    if (!players.empty()) TabSelected(players.front());
}

void DiscardHistoryManager::TabSelected(RummyEntity* entity) {
    selectedPlayer = entity;
    ShowCards();
}

// Can be called at any time: without a selected player or a discard history it only clears the
// cards.
void DiscardHistoryManager::ShowCards() {
    RemoveChildren(contentCards);
    if (!selectedPlayer || !selectedPlayer->hasDiscardHistory()) return;
    const auto cards = Table().cards().value->GetCards(selectedPlayer->discardHistory().Value.trimmed());
    const auto cutCard = Rummy::GetCutCard(Table());
    // Text that cannot be parsed counts as an empty list, so no cards are shown.
    for (const Card& card : cards.value_or(CardList())) {
        Instantiate<Rummy::CardView>(cardPrefab, contentCards)->Bind(card, cutCard, false);
    }
}
