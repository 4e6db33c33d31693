#pragma once

#include <QUrl>

#include "engine/frame_clock.h"
#include "engine/scene_component.h"

/// A flip-book that plays while its item is active.
class ImageAnimation : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> textureArray MEMBER textureArray REQUIRED)
    Q_PROPERTY(QQuickItem* rendererDelegate MEMBER rendererDelegate REQUIRED)
    Q_PROPERTY(bool doLoopAnimation MEMBER doLoopAnimation)
    Q_PROPERTY(double animationSpeed MEMBER animationSpeed)
    Q_PROPERTY(double delayBetweenLoop MEMBER delayBetweenLoop)

public:
    enum class ImageState { None, Playing, Paused };
    static constexpr double IdealFrameRate = 1.0 / 24;

    /// A book that has run to its end counts as playing until it is stopped.
    Q_INVOKABLE void StartAnimation();
    Q_INVOKABLE void StopAnimation();
    Q_INVOKABLE void RevertToInitialState();

    QList<QUrl> textureArray;
    QQuickItem* rendererDelegate = nullptr;
    bool doLoopAnimation = true;
    ImageState currentAnimationState = ImageState::None;
    double animationSpeed = 5;
    double delayBetweenLoop = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StepAfter(double seconds);

    int _indexOfTexture = 0;
    double _delayBetweenAnimation = 0;
    TimedCall _step;
};

/// Turns its item by `speed` degrees a second, anticlockwise.
class RotateObj : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double speed MEMBER _Speed)

protected:
    void Update() override;

private:
    double _Speed = 1;
};

/// Turns its item to `angle`, once or over and over.
class TransformRotator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool infinite MEMBER infinite)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(RotateMode rotateMode MEMBER rotateMode)
    Q_PROPERTY(double angle MEMBER angle)

public:
    enum class RotateMode { Shortest, BeyondFullTurn };
    Q_ENUM(RotateMode)

    bool infinite = true;
    double duration = 0.5;
    RotateMode rotateMode = RotateMode::BeyondFullTurn;
    double angle = 360;

protected:
    void Start() override;
    void OnDestroy() override;
};

/// A section that folds away and back when `button` is pressed.
class ExpandView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded MEMBER isExpanded)
    Q_PROPERTY(QQuickItem* view MEMBER view REQUIRED)
    Q_PROPERTY(QQuickItem* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* arrow MEMBER arrow REQUIRED)

public:
    Q_INVOKABLE void OnToggle();

    bool isExpanded = true;
    double height = 0;
    QQuickItem* view = nullptr;
    QQuickItem* button = nullptr;
    /// An Image, which is flipped while the section is folded.
    QQuickItem* arrow = nullptr;

protected:
    void Start() override { height = view->height(); }
};
