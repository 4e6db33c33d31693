#pragma once

#include "engine/scene_component.h"

/// Shrinks one measure of its item on a screen that has less height for its width than the design. It never enlarges.
class ResolutionwiseChange : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double defaultAspectRation MEMBER defaultAspectRation REQUIRED)

public:
    /// The design's width over its height.
    double defaultAspectRation = 1;

protected:
    void OnEnable() override;
    void Start() override;
    /// `factor` is the design's aspect over the screen's.
    virtual void Fit(double factor) = 0;
};

class ResolutionwiseHeightChange : public ResolutionwiseChange {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double defaultHeight MEMBER defaultHeight REQUIRED)

public:
    double defaultHeight = 0;

protected:
    void Fit(double factor) override;
};

class ResolutionwiseScaleChange : public ResolutionwiseChange {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double defaultScale MEMBER defaultScale)

public:
    double defaultScale = 1;

protected:
    void Fit(double factor) override;
};

/// Goes inside a Column or a ColumnLayout.
class ResolutionwiseVerticalLayoutChange : public ResolutionwiseChange {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double defaultSpacing MEMBER defaultSpacing REQUIRED)

public:
    double defaultSpacing = 0;

protected:
    void Fit(double factor) override;
};

/// Scales the canvas more by its width on a screen at least twice as tall as it is wide.
class CanvasResize : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
