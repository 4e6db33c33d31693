/*
 * Shows the outcome of a hand and marks its winner. The room's "lastHand" text is parsed into
 * players, and each becomes a row with a name, points, an amount and, unless the player dropped,
 * the cards in their groups. The result panel opens and closes with the game state, while
 * ResultSystem refreshes it when late data arrives and switches the winner's effects on and off.
 */
#include "rummy/results/result_views.h"

#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "rummy/hand/card_group_view.h"
#include "rummy/hand/live_views.h"
#include "rummy/online/rummy_context_extensions.h"
#include "rummy/seats/rummy_player_view.h"

using Rummy::Table;

// Copies the server's record into the form the row shows; the amount becomes text here, so the row
// only has to join strings.
PlayerResult::PlayerResult(const LastHandPlayer& player)
    : playerName(player.name),
      points(player.point),
      isWinner(player.is_winner),
      winningAmount(QString::number(player.pl)),
      playerCards(player.cards),
      isDrop(player.is_drop) {}

// The texts are set before the cards are parsed, so a row that returns false still shows its name,
// points and amount but no cards.
bool PlayerResultItem::Bind(const PlayerResult& playerResult, const Card& jokerCard) {
    _isWinner = playerResult.isWinner;
    Q_EMIT bound();
    SetText(textName, playerResult.playerName);
    SetText(textPoints, "Points: " + playerResult.points);
    // Winning is tested before dropping, so a player with both flags is labelled the winner.
    // Example: isWinner with an amount of 120 gives "Winner: ₹120".
    const char* outcome = playerResult.isWinner ? "Winner: ₹" : playerResult.isDrop ? "Drop: ₹" : "Lost: ₹";
    SetText(textWinning, outcome + playerResult.winningAmount);
    closeCards->setVisible(playerResult.isDrop);
    cardsContent->setVisible(!playerResult.isDrop);
    // A dropped hand shows closed cards, so its card text is not parsed and cannot make the row
    // fail.
    if (playerResult.isDrop) return true;

    const auto groups = Table().cards().value->GetGroups(playerResult.playerCards);
    if (!groups) return false;
    for (const CardList& cards : *groups) {
        auto* group = Instantiate<Rummy::CardGroupView>(Table().rummyConfigs().value->cardGroupView, cardsContent);
        // The size is set before the cards are added.
        group->CardWidth(108);
        group->CardHeight(150);
        group->AddCards(cards, jokerCard, false);
    }
    // Runs after the loop because the labels go on groups that must already be in cardsContent.
    Rummy::LabelGroups(cardsContent, *groups, jokerCard, false);
    return true;
}

// Old rows go first, so each early return below leaves the list empty. The joker is parsed before
// any row, since every row needs it.
void LastHandManager::ShowList() {
    Rummy::RemoveChildren(content);
    const RummyEntity* room = Table().roomEntity();
    if (!room || !room->hasLastHand() || room->lastHand().Value.trimmed().isEmpty()) return;

    const auto lastHand = Json::Parse<LastHand>(room->lastHand().Value);
    if (!lastHand) return Log::Error("Malformed lastHand text");
    const auto cutCard = Table().cards().value->GetCard(lastHand->joker_card);
    if (!cutCard) return;
    for (const LastHandPlayer& player : lastHand->users) {
        // The first malformed hand ends the list; the rows built before it stay.
        if (!Instantiate<PlayerResultItem>(playerResultItem, content)->Bind(PlayerResult(player), *cutCard)) return;
    }
}

// A separate entity carries the listener, so the panel hears of state changes without a system of
// its own.
void ResultManager::Start() { Table().CreateEntity()->AddRummyAnyGameStateListener(this); }

// Any state other than "Result" closes the panel. A repeated "Result" while it is open only
// rebuilds the rows.
void ResultManager::OnAnyGameState(RummyEntity*, const QString& value) {
    if (value != "Result") return Close();
    // Opening shows the list by itself.
    IsOpen() ? Refresh() : Open();
}

void ResultManager::Refresh() {
    // A closed panel needs no work, as its list is built afresh on opening.
    if (IsOpen()) lastHandManager->ShowList();
}

namespace Rummy {

using M = RummyMatcher;

// Wakes on three things: a change in a seated winner's data, a new or removed last hand, and a
// reset. Removals count too, so React has to check what the entity still holds.
ResultSystem::ResultSystem(Contexts& contexts)
    : RummyReactiveSystem(
          contexts,
          {M::AllOf(M::Player(), M::PlayerView(), M::Winner(), M::PlayerPoints(), M::WinningAmount()).AddedOrRemoved(),
           M::LastHand().AddedOrRemoved(), M::ResetGame().Added()}) {}

void ResultSystem::React(RummyEntity* entity) {
    // Player and room changes may come in any order around the "Result" state, so either one
    // redraws the rows.
    if (entity->isPlayer() || entity->isRoom()) ResultManager::Instance->Refresh();
    if (entity->isPlayer() && entity->isWinner()) {
        SeatOf(entity)->winningParticles->setVisible(true);
        SeatOf(entity)->crownImage->setVisible(true);
        AudioService::Play(entity->isPlayerSelf() ? SoundType::GameWin : SoundType::OpponentWin);
    }
    // The reset comes on an entity of its own, not on a player, so the players are looked up here.
    // Asking for PlayerView leaves out those without a seat on show.
    if (entity->isResetGame()) {
        for (const RummyEntity* player : _contexts.rummy.GetEntities(M::AllOf(M::Player(), M::PlayerView()))) {
            SeatOf(player)->winningParticles->setVisible(false);
        }
    }
}

}  // namespace Rummy
