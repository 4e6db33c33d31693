/*
 * Fits items to the canvas's shape when they start, and again whenever they are enabled later. The
 * base class works out one factor, and each subclass applies it to its own measure.
 */
#include "foundation/effects/resolution_widgets.h"

#include "engine/stage.h"

void ResolutionwiseChange::OnEnable() {
    if (HasStarted()) Start();
}

void ResolutionwiseChange::Start() {
    // Not the window: the bars beside the canvas in a wide one take no room from the layout.
    const QSizeF view = Stage::Instance().canvas()->size();
    // A 9:16 design on a canvas of 1200 by 1600 gives 0.5625 * 1600 / 1200 = 0.75.
    Fit(defaultAspectRation * view.height() / view.width());
}

void ResolutionwiseHeightChange::Fit(double factor) {
    if (factor < 1) item()->setHeight(defaultHeight * factor);
}

void ResolutionwiseScaleChange::Fit(double factor) {
    constexpr double Smallest = 0.85;
    const double scale = std::max(defaultScale * factor, Smallest);
    // Scaling from the default, not the current scale, keeps repeated fits from adding up.
    if (scale < defaultScale) item()->setScale(scale);
}

void ResolutionwiseVerticalLayoutChange::Fit(double factor) {
    if (factor <= 1) item()->setProperty("spacing", defaultSpacing * factor);
}

void CanvasResize::Start() {
    Stage& stage = Stage::Instance();
    if (stage.window().height() >= 2 * stage.window().width()) stage.SetCanvasMatch(stage.canvasMatch() - 0.15);
}
