/*
 * Moves one token for two reasons: the local player accepts a hint, or a new record holds another
 * position. `SyncToken` arms either the button or a timer, and both lead to `OnMoveToken`, which
 * sends the request and makes the hinted move at once. `ValueChanged` compares a record with the
 * one kept in `_token` and moves the token after a short delay. Both ways end in
 * `LudoPathManager::Move`, and `MoveStart` and `MoveEnd` choose the animation from `_token`.
 */
#include "ludo/board/token_view.h"

#include <QLineF>
#include <algorithm>

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/audio/audio_service.h"
#include "foundation/kit/particle_manager.h"
#include "ludo/board/ludo_path_manager.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "network/network_entity_service.h"

using Ludo::TokenPtr;
using Ludo::Data::TokenState;

void TokenView::Awake() {
    _initialPosition = WorldPosition(item());
    _originalScale = item()->scale();
    animator = Find<SpriteAtlasAnimator>(item());
    OnClick(button, this, [this] {
        if (_offered) OnMoveToken(_offered, _offeredSlot);
    });
}

// Refuses a tap that is nearer to another offered token. At equal distances neither token refuses,
// so those on one spot can still be tapped.
bool TokenView::contains(const QPointF& point) const {
    const QPointF tap = ToWorld(button, point);
    const auto distance = [tap](const TokenView* view) { return QLineF(tap, WorldPosition(view->item())).length(); };
    const auto isNearer = [&](const TokenView* other) { return other->_offered && distance(other) < distance(this); };
    return button->boundingRect().contains(point) && std::ranges::none_of(LudoPathManager::Instance->Views(), isNearer);
}

void TokenView::WithdrawOffer() {
    _offered = nullptr;
    _autoMove.Cancel();
    _hintCoroutine.Stop();
    button->setEnabled(false);
}

void TokenView::SyncToken(const TokenPtr& token, int slot, bool autoMove) {
    // A new record replaces the old offer; a timer left running could otherwise move the token a
    // second time.
    WithdrawOffer();
    if (!token->hint) {
        // While `move` is set the current animation goes on, except for a hint, whose pulse would
        // never end by itself.
        if (!token->move || animator->state() == TokenState::Hint) animator->ChangeAnimationState(TokenState::Idle);
        return ShrinkIntoStack();
    }

    _hintCoroutine = ShowHintLater(token);
    // A token in a stack may be shrunk; an offered one is shown at full size.
    item()->setScale(_originalScale);
    AudioService::Play(SoundType::TurnParticleSound);
    if (autoMove) {
        _autoMove = FrameClock::After(this, 0.5, [=, this] { OnMoveToken(token, slot); });
    } else {
        _offered = token;
        _offeredSlot = slot;
        button->setEnabled(true);
    }
}

// Waits longer than the 0.5 seconds of an automatic move, which stops this routine when it
// withdraws the offers. The record is taken by value because the routine outlives the call.
Routine TokenView::ShowHintLater(TokenPtr token) {
    co_await Seconds(0.6);
    // After an extra turn the last move may still be under way, and its end would take the hint off again.
    while (IsMoving()) co_await NextFrame();
    // The hint may have been cleared during the wait.
    if (token->hint) animator->ChangeAnimationState(TokenState::Hint);
}

void TokenView::ShrinkIntoStack() {
    // A scale of 0 means that no stack has set one yet; applying it would make the token vanish.
    if (mergedAtPosition && mergedScale != 0) item()->setScale(mergedScale);
}

// `token` must be a copy: a tap passes `_offered`, which `WithdrawOffer` clears before the record
// is used.
void TokenView::OnMoveToken(TokenPtr token, int slot) {
    LudoPathManager& paths = *LudoPathManager::Instance;
    // One roll gives one request.
    for (TokenView* view : paths.Views()) view->WithdrawOffer();
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::MoveToken, {{"token_number", token->id}});
    // The request goes out even when the hint is gone; only the local move is left out.
    if (!token->hint) return;

    const Ludo::HintData hint = *token->hintData;
    SettleMoves();
    // The record is changed in place. If `_token` is the same record, `ValueChanged` then finds no
    // difference and starts no second move.
    token->position = hint.position;
    token->prevPosition = hint.prevPosition;
    token->move = true;
    paths.Move(this, slot, *token, true);
    // A hint from 10 to 14 makes the captured token wait for 4 squares.
    if (hint.killTokenId != -1) paths.KillToken(hint.killTokenId, hint.killPlayerId, hint.position - hint.prevPosition);

    // In pass-and-play every player is local, and the rules clear the hints.
    const auto locals = Contexts::sharedInstance().ludo.GetEntities(
        LudoMatcher::AllOf(LudoMatcher::Player(), LudoMatcher::PlayerSelf(), LudoMatcher::Tokens()));
    if (locals.size() != 1) return;
    const Ludo::TokenList tokens = locals[0]->tokens().Value;
    for (const TokenPtr& own : tokens) own->hint = false;
    locals[0]->ReplaceTokens(tokens);
}

void TokenView::ValueChanged(const TokenPtr& token, int slot) {
    // Before the first record the token counts as in the yard, at 0. A first record at 20 makes it
    // jump there; a later one at 24 makes it walk.
    if (token->position != (_token ? _token->position : 0)) {
        _moveDelayCoroutine.Stop();
        _moveDelayCoroutine = MoveLater(token, slot, _token != nullptr);
    }
    _token = token;
}

Routine TokenView::MoveLater(TokenPtr token, int slot, bool animated) {
    co_await Seconds(0.3);
    LudoPathManager::Instance->Move(this, slot, *token, animated);
}

void TokenView::SettleMoves() {
    _moveDelayCoroutine.Stop();
    moveTween.Kill(true);
    mergeTween.Kill(true);
}

void TokenView::MoveStart() {
    // From 17 to 0 is a capture; from 0 to 1 is an ordinary move.
    const bool captured = _token && _token->position == 0 && _token->prevPosition != 0;
    animator->ChangeAnimationState(captured ? TokenState::Cut : TokenState::Move);
}

void TokenView::MoveEnd() {
    if (!_token || _token->position != Ludo::Token::WonPosition) {
        return animator->ChangeAnimationState(TokenState::Idle);
    }
    AudioService::Play(SoundType::TokenReachHome);
    animator->PlayWin([this] { ShrinkIntoStack(); });
    ParticleManager::Instance()->PlayStar(WorldPosition(item()));
}

void TokenView::ResetScale() {
    mergedScale = _originalScale;
    item()->setScale(_originalScale);
}

void TokenView::ResetScale(QPointF point) {
    // A merge still running would pull the token away from `point` again.
    mergeTween.Kill();
    SetWorldPosition(item(), point);
    item()->setScale(_originalScale);
}

void TokenView::SetOriginalPosition() {
    WithdrawOffer();
    _moveDelayCoroutine.Stop();
    moveTween.Kill();
    // The next record then counts as the first, so the token jumps to its position instead of
    // walking.
    _token = nullptr;
    if (animator->state() != TokenState::Idle) animator->ChangeAnimationState(TokenState::Idle);
    LudoPathManager::Instance->LeaveStack(this);
    ResetScale(_initialPosition);
}
