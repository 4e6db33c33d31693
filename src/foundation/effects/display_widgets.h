#pragma once

#include <QColor>
#include <QQmlComponent>
#include <QUrl>

#include "engine/scene_component.h"

/// Goes inside a toggle and shows one of two sprites on `image`.
class SpriteToggle : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl selectedSprite MEMBER selectedSprite REQUIRED)
    Q_PROPERTY(QUrl normalSprite MEMBER normalSprite REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)

public:
    void OnValueChange(bool isOn);

    QUrl selectedSprite;
    QUrl normalSprite;

protected:
    void Start() override;

private:
    QQuickItem* _image = nullptr;
};

class TextSetter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER text REQUIRED)

public:
    /// Our own markup, never text from outside.
    Q_INVOKABLE void SetText(const QString& newText);

    QQuickItem* text = nullptr;
};

/// A row of chips, one for each amount. The template is a button with a TextSetter; its clicks are wired there.
class TipsHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tipChipsPrefab MEMBER TipChipsPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER Container REQUIRED)
    Q_PROPERTY(QList<int> tips MEMBER tips)

public:
    Q_INVOKABLE void FillTips();

    QQmlComponent* TipChipsPrefab = nullptr;
    QQuickItem* Container = nullptr;
    QList<int> tips;

protected:
    void Start() override { FillTips(); }
};

/// Shows the app's version on its label.
class VersionTextBinder : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// A result row whose amount is coloured as a win or a loss.
class LosserUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* parentLabel MEMBER Parent)
    Q_PROPERTY(QQuickItem* txtName MEMBER txtName)
    Q_PROPERTY(QQuickItem* txtWinamount MEMBER txtWinamount REQUIRED)
    Q_PROPERTY(QQuickItem* profilePic MEMBER ProfilePic)
    Q_PROPERTY(QColor winTextColor MEMBER winTextColor)
    Q_PROPERTY(QColor loseTextColor MEMBER loseTextColor)

public:
    Q_INVOKABLE void SetAmount(int amount);

    QQuickItem* Parent = nullptr;
    QQuickItem* txtName = nullptr;
    QQuickItem* txtWinamount = nullptr;
    QQuickItem* ProfilePic = nullptr;
    QColor winTextColor{0, 255, 0};
    QColor loseTextColor{255, 0, 0};
};
