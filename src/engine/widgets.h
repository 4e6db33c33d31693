#pragma once

#include <QColor>
#include <QQuickItem>
#include <QUrl>
#include <functional>

// What components do with the labels, inputs, images, buttons and toggles of their scene. Show and hide an item with
// setVisible; make it (not) interactable with setEnabled.

/// The text of a label, an input or a button, shown as it stands. Anything from outside goes this way.
void SetText(QQuickItem* label, const QString& text);
QString Text(const QQuickItem* label);

/// Our own text with the tags <sprite=N>, <font=Family>, <size=N> and <b>; any other tag is shown as it stands.
void SetMarkup(QQuickItem* label, const QString& markup);
/// Makes outside text safe to put into markup.
QString EscapeMarkup(QString text);

inline void SetColor(QQuickItem* item, const QColor& color) { item->setProperty("color", color); }
inline void SetSprite(QQuickItem* image, const QUrl& sprite) { image->setProperty("source", sprite); }
inline QUrl Sprite(const QQuickItem* image) { return image->property("source").toUrl(); }
inline bool IsOn(const QQuickItem* toggle) { return toggle->property("checked").toBool(); }
inline void SetOn(QQuickItem* toggle, bool on) { toggle->setProperty("checked", on); }

/// Calls `handler` on a signal that QML declares, such as "clicked()", until the owner is gone.
void OnSignal(QObject* sender, const char* signal, QObject* owner, std::function<void()> handler);
/// Removes the handlers that OnSignal added for this signal: all, or one owner's. Those wired in QML stay.
void RemoveHandlers(QObject* sender, const char* signal, const QObject* owner = nullptr);

inline void OnClick(QQuickItem* button, QObject* owner, std::function<void()> handler) {
    OnSignal(button, "clicked()", owner, std::move(handler));
}
inline void RemoveClickHandlers(QQuickItem* button, const QObject* owner = nullptr) {
    RemoveHandlers(button, "clicked()", owner);
}
/// On every change of the toggle, by the player or by code.
inline void OnToggle(QQuickItem* toggle, QObject* owner, std::function<void(bool)> handler) {
    OnSignal(toggle, "checkedChanged()", owner, [=] { handler(IsOn(toggle)); });
}

/// SetMarkup for QML.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Apply(QQuickItem* label, const QString& markup) { SetMarkup(label, markup); }
};
