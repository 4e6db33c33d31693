/*
 * Animates a seat's dice from the roll to its face. The number and the minimum rolling time can be
 * ready in either order, and whichever comes second stops the roll: CheckRolling if the number is
 * there already, SetDiceNumber if the time is up.
 */
#include "ludo/board/dice_view.h"

#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "ludo/rules/board_geometry.h"
#include "network/network_entity_service.h"

namespace {

void Swell(QQuickItem* item, double scale, double seconds) {
    Tween::KillAll(item, true);
    Tween::Scale(item, scale, seconds).Ease(QEasingCurve::Linear).Loops(2, Tween::LoopType::Yoyo);
}

}  // namespace

void DiceView::RollDice() {
    ButtonEnable(false);
    StartDiceAnimation();
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::RollDice);
}

void DiceView::SetRolling(bool rolling) {
    _rollingDice = rolling;
    diceAnimator->setProperty(Rolling, rolling);
    diceImage->setVisible(!rolling);
}

void DiceView::StartDiceAnimation() {
    AudioService::Play(SoundType::DiceRoll);
    _hasDiceNumber = false;
    SetRolling(true);
    Swell(diceAnimator, 1.5, 0.3);
    // Ends the wait of an earlier roll, which could otherwise cut this one short.
    _check.Stop();
    _check = CheckRolling();
}

Routine DiceView::CheckRolling() {
    _rollingTimeout = false;
    co_await Seconds(0.4);
    _rollingTimeout = true;
    if (_hasDiceNumber) StopDiceAnimation();
}

void DiceView::SetDiceNumber(int number) {
    _lastDiceNumber = number;
    // A number can come without a local roll, and then the animation is started here. One that
    // comes during the first 0.4 s of a roll is just kept for CheckRolling.
    if (!_rollingDice) {
        StartDiceAnimation();
    } else if (_rollingTimeout) {
        StopDiceAnimation();
    }
    // Set last, because StartDiceAnimation clears it.
    _hasDiceNumber = true;
}

void DiceView::StopDiceAnimation() {
    SetRolling(false);
    // Faces are stored from index 0, so a 6 shows sprite 5. The number must lie between 1 and the
    // count of sprites.
    SetSprite(diceImage, dicePlaceholderSprites[_lastDiceNumber - 1]);
    Swell(diceImage, 1.3, 0.5);
    if (_lastDiceNumber == Ludo::Board::Six) ShowSix();
}

void DiceView::ShowSix() {
    AudioService::Play(SoundType::DiceSix);
    QQuickItem* glow = goodDiceIndicator;
    Tween::KillAll(glow);
    glow->setVisible(true);
    glow->setOpacity(0);
    glow->setRotation(0);
    Tween::Fade(glow, 1, 0.2);
    Tween::Rotate(glow, -360, 2).Ease(QEasingCurve::Linear);
    // Starts at 1.8 s and takes 0.2 s, so the glow is gone just as its 2 s turn ends.
    Tween::Fade(glow, 0, 0.2).Delay(1.8);
}

void DiceView::ShowTurn(bool hasTurn) {
    Tween::KillAll(diceActiveIndicator, true);
    diceActiveIndicator->setOpacity(hasTurn ? 1 : 0);
    if (hasTurn) {
        Tween::Fade(diceActiveIndicator, 0, 0.1);
        return;
    }
    Tween::Fade(diceActiveIndicator, 1, 0.3).Delay(1.5).OnComplete([this] {
        // A roll that came too late for its turn is never answered.
        if (_rollingDice && !_hasDiceNumber) SetRolling(false);
    });
}
