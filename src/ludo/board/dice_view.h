#pragma once

#include <QUrl>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "engine/tween.h"

/// Declared inside a seat's dice button. A roll shows its face after 0.4 s, or when the number comes if that is later.
class DiceView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* diceAnimator MEMBER diceAnimator REQUIRED)
    Q_PROPERTY(QList<QUrl> dicePlaceholderSprites MEMBER dicePlaceholderSprites REQUIRED)
    Q_PROPERTY(QQuickItem* diceImage MEMBER diceImage REQUIRED)
    Q_PROPERTY(QQuickItem* diceBackground MEMBER diceBackground)
    Q_PROPERTY(QQuickItem* goodDiceIndicator MEMBER goodDiceIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* diceActiveIndicator MEMBER diceActiveIndicator REQUIRED)

public:
    /// The property of `diceAnimator` that makes it tumble.
    static constexpr auto Rolling = "rolling";

    Q_INVOKABLE void RollDice();
    void ButtonEnable(bool enabled) { _button->setEnabled(enabled); }
    void SetDiceNumber(int number);
    void StartDiceAnimation();
    void StopDiceAnimation();
    /// Uncovers the dice for its turn, and dims it again a little after that.
    void ShowTurn(bool hasTurn);

    QQuickItem* diceAnimator = nullptr;
    QList<QUrl> dicePlaceholderSprites;
    QQuickItem* diceImage = nullptr;
    QQuickItem* diceBackground = nullptr;
    QQuickItem* goodDiceIndicator = nullptr;
    QQuickItem* diceActiveIndicator = nullptr;

protected:
    void Awake() override { _button = item(); }

private:
    Routine CheckRolling();
    void SetRolling(bool rolling);
    void ShowSix();

    int _lastDiceNumber = 1;
    QQuickItem* _button = nullptr;
    bool _rollingDice = false;
    bool _hasDiceNumber = false;
    bool _rollingTimeout = false;
    Routine _check;
};
