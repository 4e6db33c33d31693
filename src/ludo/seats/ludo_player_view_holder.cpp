/*
 * Drives what one seat at the table shows: name, picture, chips, tokens, missed-turn dots and the
 * turn display. Link ties the seat to a player entity, and SetPlayer then fills or empties it and
 * hands the stored colour and character name to the tokens, so those two reach the tokens only if
 * they are set before it runs. StartProgress and StopProgress switch the turn highlight and, in
 * online play, the count-down kept in timerAlertCoroutine.
 */
#include "ludo/seats/ludo_player_view_holder.h"

#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "ludo/board/sprite_atlas_animator.h"

void TimeoutIndicatorView::SetTimeouts(int timeouts) {
    const Ludo::Configs configs = Contexts::sharedInstance().ludo.configs().value;
    // With timeouts at 2, the dots at index 0 and 1 get the highlight colour and the rest the
    // normal one. A value above the number of dots highlights them all.
    for (int i = 0; QQuickItem * dot : IndicatorImages) {
        SetColor(dot, i++ < timeouts ? configs.timeoutIndicatorHighlight : configs.timeoutIndicatorNormal);
    }
}

void LudoPlayerViewHolder::Start() {
    // The seat hears resets and game-over from the start, with or without a player, so both
    // handlers must cope with an empty id.
    _context->CreateEntity()->AddLudoAnyResetGameListener(this);
    _context->CreateEntity()->AddLudoAnyGameOverListener(this);
    // Offline turns have no count-down, because StartProgress returns before starting one, so the
    // timer text and the dots are hidden for good.
    if (!GameData::Offline) return;
    textTimer->setVisible(false);
    timeoutIndicatorView->item()->setVisible(false);
}

void LudoPlayerViewHolder::Link(LudoEntity* entity) {
    isSelf = entity->isPlayerSelf();
    _isRobot = entity->isRobot();
    id = entity->playerId().Value;
    Q_EMIT changed();

    entity->AddTimeoutsListener(timeoutIndicatorView);
    entity->AddLudoPlayerProfilePicListener(this);
    entity->AddLudoPlayerNameListener(this);
    // The old picture goes first, or a player without one would appear with that of whoever sat
    // here before.
    profilePicImage->SetTexture({});
    if (entity->hasPlayerProfilePic()) OnPlayerProfilePic(entity, entity->playerProfilePic().Value);
    if (entity->hasPlayerName()) SetPlayerName(entity->playerName().value);
}

void LudoPlayerViewHolder::SetColor(Ludo::Data::Color color) {
    _color = color;
    Q_EMIT changed();
}

QString LudoPlayerViewHolder::colorName() const { return NameOf(_color); }
void LudoPlayerViewHolder::OnPlayerProfilePic(LudoEntity*, const QString& url) { profilePicImage->SetImageUrl(url); }
void LudoPlayerViewHolder::SetPlayerName(const QString& name) { SetText(userName, name); }
void LudoPlayerViewHolder::SetPlayerChips(int chips) { SetMarkup(playerChips, Format("<sprite=0> {0:N0}", chips)); }

void LudoPlayerViewHolder::SetPlayer(bool isActive) {
    if (!isActive) {
        Reset();
        diceView->ButtonEnable(false);
    }
    canvasGroup->setOpacity(isActive);
    playerOverlay->setVisible(!isActive);
    playerLeftIndicator->setVisible(!isActive);
    timeoutIndicatorView->SetDefault();
    for (TokenView* view : tokenViews) {
        view->canvasGroup->setOpacity(isActive);
        view->animator->data = _context->teenPattiRefs().value.ludoCharacterData;
        view->animator->color = _color;
        view->animator->characterName = _characterName;
        // The three fields above are written directly and announce nothing, so the signal is
        // emitted by hand once all of them are in place.
        Q_EMIT view->animator->characterChanged();
        view->animator->ChangeAnimationState(Ludo::Data::TokenState::Idle);
    }
}

void LudoPlayerViewHolder::Reset() {
    for (TokenView* view : tokenViews) view->SetOriginalPosition();
    StopProgress();
}

void LudoPlayerViewHolder::OnAnyResetGame(LudoEntity*) {
    for (TokenView* view : tokenViews) view->SetOriginalPosition();
    // A new game's first turn can be heard in the frame of its reset, and must stay on show.
    if (!HasTheTurn()) StopProgress();
}

bool LudoPlayerViewHolder::HasTheTurn() const {
    // A seat that was never linked has an empty id and answers false without a lookup. An emptied
    // seat keeps its old id, so the last test also asks whether that player's view is this very
    // seat.
    const LudoEntity* player = id.isEmpty() ? nullptr : GetEntityWithPlayerId(*_context, id);
    return player && player->isPlayer() && player->isPlayerTurn() && player->hasLudoPlayerView() &&
           player->ludoPlayerView().value == this;
}

void LudoPlayerViewHolder::StartProgress() {
    turnHighlightIndicator->setVisible(true);
    if (isSelf) AudioService::Play(SoundType::OwnTurn);
    if (GameData::Offline) return;
    // An earlier count-down is ended first, so that two loops never write to the same timer text.
    if (timerAlertCoroutine) timerAlertCoroutine->Stop();
    timerAlertCoroutine = CountDownTurn();
}

void LudoPlayerViewHolder::StopProgress() {
    turnHighlightIndicator->setVisible(false);
    // Offline this is as far as it gets, and the music is left alone. The optional stays filled
    // after a stop, so once a count-down has run, later calls pass this check too.
    if (!timerAlertCoroutine) return;
    AudioService::PauseMusic(true);
    timerAlertCoroutine->Stop();
}

Routine LudoPlayerViewHolder::CountDownTurn() {
    for (int seconds = TurnSeconds; seconds > 0; --seconds) {
        SetText(textTimer, QString::number(seconds));
        // Counting down from 15, this sound comes after 5 seconds and the next after 9. The text
        // ends on 1, not 0.
        if (isSelf && seconds == 10) AudioService::Play(SoundType::BeQuick);
        if (isSelf && seconds == 6) AudioService::Play(SoundType::TimerAlert);
        co_await Seconds(1);
    }
}
