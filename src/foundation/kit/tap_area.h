#pragma once

#include <QQuickItem>

/// The part of a button that takes the finger or the pointer: `pressed` while it is held down on the item, and `tapped`
/// when it is let go there. A list that begins to scroll under it takes the touch away, and nothing is tapped.
class TapArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    explicit TapArea(QQuickItem* parent = nullptr);

    bool IsPressed() const { return _pressed; }

Q_SIGNALS:
    void pressedChanged();
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void SetPressed(bool pressed);

    bool _held = false;
    bool _pressed = false;
};
