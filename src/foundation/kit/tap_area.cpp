/*
 * Turns left-button events into a held state and a tap. A press takes hold, moves update the
 * pressed look, and a release taps only if it lands inside the item; a lost grab, hiding or
 * disabling ends the hold without a tap.
 */
#include "foundation/kit/tap_area.h"

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void TapArea::mousePressEvent(QMouseEvent* event) {
    _held = true;
    SetPressed(true);
    event->accept();
}

void TapArea::mouseMoveEvent(QMouseEvent* event) {
    if (_held) SetPressed(contains(event->position()));
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = _held && contains(event->position());
    _held = false;
    // Cleared before the signal, so a handler of the tap finds the item already let go.
    SetPressed(false);
    if (tapped) Q_EMIT this->tapped();
}

void TapArea::mouseUngrabEvent() {
    _held = false;
    SetPressed(false);
}

void TapArea::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Hidden or turned off while held, it is let go without a tap.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !value.boolValue) mouseUngrabEvent();
}

void TapArea::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) Q_EMIT pressedChanged();
}
