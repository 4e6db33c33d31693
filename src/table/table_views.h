#pragma once

#include "engine/scene_component.h"
#include "state/contexts.h"

/// The banner that counts down to the start of a game.
class CountDownView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER Parent REQUIRED)
    Q_PROPERTY(QQuickItem* text MEMBER text REQUIRED)

public:
    void Show() { Parent->setVisible(true); }
    void Hide() { Parent->setVisible(false); }
    /// Our own text, which may carry a font tag.
    void SetText(const QString& message);

    QQuickItem* Parent = nullptr;
    QQuickItem* text = nullptr;
};

/// Declared inside a label: shows Ludo's room code or Rummy's hand number.
class HandIdTextBinder : public SceneComponent, public ILudoAnyHandIdListener, public IRummyAnyHandIdListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textFormat MEMBER textFormat)
    Q_PROPERTY(bool isLudo MEMBER isLudo)
    Q_PROPERTY(bool isRummy MEMBER isRummy)

public:
    void OnAnyHandId(LudoEntity*, const QString& value) override { Show(value); }
    void OnAnyHandId(RummyEntity*, const QString& value) override { Show(value); }

    QString textFormat = QStringLiteral("Room Code: {0}");
    bool isLudo = false;
    bool isRummy = false;

protected:
    void Start() override;

private:
    void Show(const QString& value);

    QQuickItem* _amountText = nullptr;
};
