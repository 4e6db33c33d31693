#pragma once

#include "engine/scene_component.h"
#include "foundation/helpers/panel.h"
#include "platform/json.h"
#include "rummy/cards/cards.h"
#include "state/contexts.h"

struct LastHandPlayer {
    QString name;
    QString point;
    bool is_winner = false;
    bool is_drop = false;
    /// Won or lost, in rupees.
    int pl = 0;
    QString cards;
    JSON_FIELDS(name, point, is_winner, is_drop, pl, cards)
};

/// The room variable "lastHand".
struct LastHand {
    QString joker_card;
    QList<LastHandPlayer> users;
    JSON_FIELDS(joker_card, users)
};

struct PlayerResult {
    explicit PlayerResult(const LastHandPlayer& player);

    QString playerName;
    QString points;
    bool isWinner;
    QString winningAmount;
    QString playerCards;
    bool isDrop;
};

/// One player's row of a result.
class PlayerResultItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textName MEMBER textName REQUIRED)
    Q_PROPERTY(QQuickItem* textPoints MEMBER textPoints REQUIRED)
    Q_PROPERTY(QQuickItem* textWinning MEMBER textWinning REQUIRED)
    Q_PROPERTY(QQuickItem* cardsContent MEMBER cardsContent REQUIRED)
    Q_PROPERTY(QQuickItem* closeCards MEMBER closeCards REQUIRED)
    Q_PROPERTY(bool isWinner MEMBER _isWinner NOTIFY bound)

public:
    /// False when the hand text is malformed.
    bool Bind(const PlayerResult& playerResult, const Card& jokerCard);

    QQuickItem* textName = nullptr;
    QQuickItem* textPoints = nullptr;
    QQuickItem* textWinning = nullptr;
    QQuickItem* cardsContent = nullptr;
    QQuickItem* closeCards = nullptr;

Q_SIGNALS:
    void bound();

private:
    bool _isWinner = false;
};

/// The rows of the last hand, rebuilt each time they are shown.
class LastHandManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* playerResultItem MEMBER playerResultItem REQUIRED)

public:
    void ShowList();

    QQuickItem* content = nullptr;
    QQmlComponent* playerResultItem = nullptr;

protected:
    void OnEnable() override { ShowList(); }
};

/// Open exactly while the game state is "Result".
class ResultManager : public Panel<ResultManager>, public IRummyAnyGameStateListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LastHandManager* lastHandManager MEMBER lastHandManager REQUIRED)

public:
    void OnAnyGameState(RummyEntity* entity, const QString& value) override;
    void Refresh();
    void ShowResult() { lastHandManager->ShowList(); }

    LastHandManager* lastHandManager = nullptr;

protected:
    void Start() override;
};

namespace Rummy {

/// Crowns the winner and keeps the open result panel up to date.
class ResultSystem : public RummyReactiveSystem {
public:
    explicit ResultSystem(Contexts& contexts);

private:
    bool Filter(RummyEntity*) override { return true; }
    void React(RummyEntity* entity) override;
};

}  // namespace Rummy
