/*
 * Makes a panel on first demand, by name, by opening it or in the pass after the first frame. Each
 * way goes through Load, which hands back the panel it already holds.
 */
#include "engine/lazy_panel.h"

#include <QQmlContext>
#include <QQmlProperty>

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/stage.h"

namespace {

QList<QPointer<LazyPanel>> waiting;

}  // namespace

void LazyPanel::LoadWaiting() {
    if (waiting.isEmpty()) return;
    // The list is emptied first, so a panel that joins while these are made waits for the next
    // call.
    for (const QPointer<LazyPanel>& panel : std::exchange(waiting, {})) {
        if (panel) panel->Load();
    }
    // The benchmark times the start up to here.
    Log::Info("Made the panels that waited for the first frame");
}

void LazyPanel::LoadNamed(const QString& name) {
    if (auto* holder = qobject_cast<LazyPanel*>(FindItem(Stage::Instance().canvas(), name))) holder->Load();
}

void LazyPanel::componentComplete() {
    QQuickItem::componentComplete();
    QQmlProperty(this, "anchors.fill").write(QVariant::fromValue(parentItem()));
    if (_afterFirstFrame) waiting << this;
}

QQuickItem* LazyPanel::Load() {
    // A panel destroyed elsewhere reads as null here and is made again.
    if (_panel) return _panel;
    // Declared content wins over `source`, which is resolved relative to the QML file that
    // declares the holder.
    _panel = _content ? Instantiate(_content, this) : Instantiate(qmlContext(this)->resolvedUrl(_source), this);
    Q_EMIT panelChanged();
    return _panel;
}

QQuickItem* LazyPanel::Open() {
    if (!Load()) return nullptr;
    SetSiblingIndex(this, parentItem()->childItems().size());
    _panel->setVisible(true);
    return _panel;
}

void LazyPanel::Close() {
    if (_panel) _panel->setVisible(false);
}
