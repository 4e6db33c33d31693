#pragma once

#include "engine/scene_component.h"
#include "state/token.h"

class TokenView;

/// Moves token views along the board, and spreads those that end on one spot. Points are world positions.
class LudoPathManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tokenViews MEMBER tokenViews REQUIRED)

public:
    using Path = QList<QPointF>;

    static constexpr double NormalStepTime = 0.18;
    static constexpr double KillStepTime = 0.05;

    /// From the token's `prevPosition` to its `position`; without `moveAnimation`, in one jump.
    void Move(TokenView* tokenView, int slot, const Ludo::Token& token, bool moveAnimation);
    /// Takes a captured token's record and view to the yard, once the capturing one has gone `delayCount` squares.
    void KillToken(int killTokenId, const QString& killPlayerId, int delayCount);

    /// Chooses the landing sound; the rules go by `Ludo::Token::IsSafePosition`.
    static bool IsSafePosition(int position);
    /// The track square, 1 to 52.
    static int CalculateGlobalPosition(int position, int slot);
    /// The squares from `position` back to the seat's start.
    Path GetReversePath(int position, int slot) const;
    /// The points after number `prevPosition` up to number `newPosition`, counting from 1 and round the list's end.
    static Path GetMovePath(const Path& points, int prevPosition, int newPosition);
    /// The points that a token passes on its way to a position on the board. It always has the end point.
    Path GetForwardPath(int prevPosition, int position, int slot) const;

    void DoMergeTokens(TokenView* tokenView);
    void LeaveStack(TokenView* tokenView);
    static void ApplyMerge(const QList<TokenView*>& views, QPointF point);

    /// In drawing order.
    QList<TokenView*> Views() const;

    static inline QPointer<LudoPathManager> Instance;
    Path commonPath;
    Path playerPath0;
    Path playerPath1;
    Path playerPath2;
    Path playerPath3;
    /// Covers the board's squares exactly, and holds every token.
    QQuickItem* tokenViews = nullptr;

protected:
    void Awake() override;

private:
    void MoveSteps(TokenView* tokenView, const Path& path, int position, double stepTime, double delay, bool reverse,
                   bool moveAnimation);
    void FinishMove(TokenView* tokenView);
};

/// Declared inside the item that holds the tokens: draws those lower on the board over those above them.
class TokenSortManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void RearrangeTokens();

    static inline QPointer<TokenSortManager> Instance;

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    QList<TokenView*> _tokenViews;
    QQuickItem* _rectTransform = nullptr;
};
