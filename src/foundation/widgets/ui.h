#pragma once

#include <QQuickImageProvider>

/// What the widgets need of the services.
class Ui : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int language READ language NOTIFY languageChanged)

public:
    Ui();

    int language() const;
    /// Markup for a text in the chosen language; a text that the table lacks is shown as it stands. A binding passes
    /// `language` so that it follows a change.
    Q_INVOKABLE QString Translate(const QString& text, int language) const;

Q_SIGNALS:
    void languageChanged();
};

/// Draws "image://icon/<name>/<rrggbb>".
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
