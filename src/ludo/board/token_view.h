#pragma once

#include <optional>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "engine/tween.h"
#include "state/token.h"

class SpriteAtlasAnimator;

/// One token on the board. Its item stands in the yard when the scene starts.
class TokenView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(QQuickItem* button MEMBER button REQUIRED)

public:
    /// Shows a local player's hint. The token then waits for a tap, or with `autoMove` goes by itself.
    void SyncToken(const Ludo::TokenPtr& token, int slot, bool autoMove);
    void ValueChanged(const Ludo::TokenPtr& token, int slot);
    /// Sends the move request, and makes the hinted move without waiting for the answer.
    void OnMoveToken(Ludo::TokenPtr token, int slot);

    /// Ends the move that is under way and drops one that is still waiting, so that two never pull at the token.
    void SettleMoves();
    void MoveStart();
    void MoveEnd();

    void ResetScale();
    void ResetScale(QPointF point);
    /// Back to the yard, as before the first record.
    void SetOriginalPosition();

    QPointF initialPosition() const { return _initialPosition; }
    bool IsMoving() const { return moveTween.IsActive(); }
    bool IsAtRest() const { return !IsMoving() && !mergeTween.IsActive() && !_moveDelayCoroutine.IsRunning(); }

    /// As the button's containment mask: buttons are larger than squares, so a tap goes to the nearest movable token.
    Q_INVOKABLE bool contains(const QPointF& point) const;

    /// The spot of the stack that the token belongs to.
    std::optional<QPointF> mergedAtPosition;
    double mergedScale = 0;
    Tween moveTween;
    /// Takes the token to its place in a stack.
    Tween mergeTween;
    QQuickItem* txtDebugPosition = nullptr;
    QQuickItem* canvasGroup = nullptr;
    QQuickItem* button = nullptr;
    SpriteAtlasAnimator* animator = nullptr;

protected:
    void Awake() override;

private:
    void WithdrawOffer();
    void ShrinkIntoStack();
    Routine ShowHintLater(Ludo::TokenPtr token);
    Routine MoveLater(Ludo::TokenPtr token, int slot, bool animated);

    QPointF _initialPosition;
    double _originalScale = 1;
    Ludo::TokenPtr _token;
    Routine _moveDelayCoroutine;
    Routine _hintCoroutine;
    TimedCall _autoMove;
    /// What a tap would move.
    Ludo::TokenPtr _offered;
    int _offeredSlot = 0;
};
