#pragma once

#include <QSGRenderNode>

class QPainter;
class QQuickWindow;

/// A node that paints itself with the window's painter, where the window draws in software.
class SoftwarePaintNode : public QSGRenderNode {
public:
    explicit SoftwarePaintNode(QQuickWindow* window) : _window(window) {}

    /// Whether the window draws in software, where such a node can paint.
    static bool IsUsedIn(const QQuickWindow& window);

    StateFlags changedStates() const override { return {}; }

protected:
    /// The window's painter, in the window's coordinates, clipped as the node is and at its opacity; null if there is
    /// none.
    QPainter* BeginPainting(const RenderState* state) const;

private:
    QQuickWindow* _window;
};
