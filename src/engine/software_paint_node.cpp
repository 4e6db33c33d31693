/*
 * Hands a render node the window's own QPainter in software rendering, with transform, clip and
 * opacity set for that node.
 */
#include "engine/software_paint_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

bool SoftwarePaintNode::IsUsedIn(const QQuickWindow& window) {
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QPainter* SoftwarePaintNode::BeginPainting(const RenderState* state) const {
    auto* painter = static_cast<QPainter*>(
        _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
    if (!painter) return nullptr;
    // The region is in the window's coordinates.
    painter->setTransform(QTransform());
    // With no region, or an empty one, the painter keeps the clip it came with.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) {
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setOpacity(inheritedOpacity());
    return painter;
}
