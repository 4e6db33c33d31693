/*
 * Moves items over time, either with a chain of timed calls, with a step in every frame, or with
 * tweens. What could outlast its component is cancelled, killed or bound to it as owner.
 */
#include "foundation/effects/motion_widgets.h"

#include <cmath>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"

void ImageAnimation::OnEnable() {
    RevertToInitialState();
    StartAnimation();
}

void ImageAnimation::OnDisable() {
    RevertToInitialState();
    StopAnimation();
}

void ImageAnimation::StartAnimation() {
    _indexOfTexture = 0;
    // A call during play only sends the book back to its first image; a second chain of steps
    // never starts beside the first.
    if (currentAnimationState != ImageState::None || textureArray.isEmpty()) return;
    RevertToInitialState();
    currentAnimationState = ImageState::Playing;
    // The pause grows with the number of images: 12 images at speed 5 give 12 / 24 / 5 = 0.1 s
    // each.
    _delayBetweenAnimation = textureArray.size() * IdealFrameRate / animationSpeed;
    StepAfter(_delayBetweenAnimation);
}

void ImageAnimation::StopAnimation() {
    _step.Cancel();
    currentAnimationState = ImageState::None;
}

void ImageAnimation::RevertToInitialState() {
    _indexOfTexture = 0;
    SetSprite(rendererDelegate, textureArray.value(0));
}

void ImageAnimation::StepAfter(double seconds) {
    _step = FrameClock::After(this, seconds, [this] {
        SetSprite(rendererDelegate, textureArray.value(_indexOfTexture));
        if (++_indexOfTexture < textureArray.size()) return StepAfter(_delayBetweenAnimation);
        _indexOfTexture = 0;
        if (doLoopAnimation) StepAfter(_delayBetweenAnimation + delayBetweenLoop);
    });
}

void RotateObj::Update() { SetAngle(item(), std::fmod(Angle(item()) + FrameClock::DeltaTime() * _Speed, 360)); }

void TransformRotator::Start() {
    Tween::KillAll(item());
    const double from = Angle(item());
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the item turns on to
    // 370 and not back by 340.
    const double to = rotateMode == RotateMode::Shortest ? from + std::remainder(angle - from, 360) : angle;
    Tween::Rotate(item(), to, duration).Ease(QEasingCurve::Linear).Loops(infinite ? Tween::Forever : 1);
}

void TransformRotator::OnDestroy() { Tween::KillAll(item()); }

void ExpandView::OnToggle() {
    // `isExpanded` flips only at the end, so a press before that would aim for the same height
    // again.
    button->setEnabled(false);
    Tween::Property(view, "height", isExpanded ? 0 : height, 0.5).OwnedBy(this).OnComplete([this] {
        button->setEnabled(true);
        isExpanded = !isExpanded;
        arrow->setProperty("mirrorVertically", !isExpanded);
    });
}
