/*
 * Draws one seat and reacts to game events for it. Link ties the view to one player entity and
 * notes whether that is the local player, and several callbacks then branch on that flag. Start
 * creates two extra entities that carry the table-wide reset and game-over events, and OnDestroy
 * gives them up again. The turn ring, its tween and the ticking routine start and end together,
 * through StartProgress and StopProgress.
 */
#include "rummy/seats/rummy_player_view.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "rummy/hand/card_actions.h"
#include "rummy/online/rummy_context_extensions.h"

namespace Rummy {

void RummyPlayerView::Start() {
    _restListener = Table().CreateEntity();
    _restListener->AddRummyAnyResetGameListener(this);
    _gameOverListener = Table().CreateEntity();
    _gameOverListener->AddRummyAnyGameOverListener(this);
}

void RummyPlayerView::OnDestroy() {
    if (_restListener && _restListener->hasRummyAnyResetGameListener()) {
        _restListener->RemoveRummyAnyResetGameListener(this, true);
        _restListener->isDestroy(true);
    }
    if (_gameOverListener && _gameOverListener->hasRummyAnyGameOverListener()) {
        _gameOverListener->RemoveRummyAnyGameOverListener(this, true);
        _gameOverListener->isDestroy(true);
    }
}

void RummyPlayerView::Link(RummyEntity* entity) {
    // Both values are read once, before the listeners are added, because the callbacks test
    // isSelf; later changes on the entity do not reach the view.
    isSelf = entity->isPlayerSelf();
    id = entity->playerId().Value;
    entity->AddPlayerLastActionListener(this);
    entity->AddPlayerPackListener(this);
    entity->AddPlayerPointsListener(this);
    entity->AddDeclaredListener(this);
    Q_EMIT linked();
}

void RummyPlayerView::SetPlayer(bool isActive) {
    if (!isActive) Reset();
    canvasGroup->setOpacity(isActive ? 1 : 0);
    playerOverlay->setVisible(!isActive);
}

void RummyPlayerView::SetViewActive(bool isActive) { canvasGroup->setOpacity(isActive ? 1 : 0.4); }

void RummyPlayerView::SetPlayerName(const QString& name) { SetText(userName, name); }

void RummyPlayerView::SetPlayerChips(int chips) { SetMarkup(playerChips, Format("<sprite=0> {0:N0}", chips)); }

void RummyPlayerView::Reset() {
    StopProgress();
    crownImage->setVisible(false);
}

void RummyPlayerView::StartProgress() {
    const int duration = Table().roomEntity()->turnTime().value;
    // Stopping first ends an earlier tween and tick and refills the ring to 1, so the new tween
    // starts from full. It also hides the ring, so showing it has to come after.
    StopProgress();
    progress->setVisible(true);
    Tween::Property(progress, "fillAmount", 0, duration).Ease(QEasingCurve::Linear);
    if (isSelf) timerAlertCoroutine = StartTimerAlert(duration);
}

void RummyPlayerView::StopProgress() {
    Tween::KillAll(progress);
    progress->setVisible(false);
    progress->setProperty("fillAmount", 1);
    timerAlertCoroutine.Stop();
}

Routine RummyPlayerView::StartTimerAlert(double turnTime) {
    co_await Seconds(turnTime * 0.5);
    // A turn of 15 s waits 7.5 s, then i runs from 0 to 7: eight sounds, the last at about 14.5 s.
    for (int i = 0; i < turnTime * 0.5; ++i) {
        AudioService::Play(SoundType::TimerAlert);
        co_await Seconds(1);
    }
}

void RummyPlayerView::OnPlayerLastAction(RummyEntity*, const QString& value) { SetMarkup(playerLastAction, value); }

void RummyPlayerView::OnPlayerPoints(RummyEntity*, int value) {
    if (isSelf) SetText(playerPoints, Format("Points: {0}", value));
}

void RummyPlayerView::OnPlayerPack(RummyEntity*) {
    AudioService::Play(SoundType::PlayerPack);
    if (isSelf) CardActionsManager::Instance->ResetPanel();
}

void RummyPlayerView::OnDeclared(RummyEntity*) {
    if (isSelf) CardActionsManager::Instance->UpdateUI();
}

RummyPlayerView* SeatOf(const RummyEntity* player) {
    return player->hasPlayerView() ? player->playerView().Value.data() : nullptr;
}

}  // namespace Rummy
