/*
 * Declares the rows, tabs and managers of the hand history and discard history panels. Each
 * manager builds its children from prefabs whenever it is enabled and keeps no copy of the
 * server's data. Tabs reach the discard manager through its static Instance, so that manager has
 * to be awake before a tab is switched on.
 */
#pragma once

#include "engine/scene_component.h"
#include "platform/json.h"
#include "state/contexts.h"

// Both histories are rebuilt each time they are shown.

/// One element of the user variable "handHistory".
struct HandHistory {
    // The field names double as the JSON keys, so renaming one breaks the reading of the server's
    // text.
    qint64 handId = 0;
    bool is_winner = false;
    int points = 0;
    int pl = 0;
    JSON_FIELDS(handId, is_winner, points, pl)
};

// One row of the hand history. Its text items come from the prefab, and Bind fills them once the
// row exists.
class HandHistoryItemView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtGameId MEMBER txtGameId REQUIRED)
    Q_PROPERTY(QQuickItem* txtResult MEMBER txtResult REQUIRED)
    Q_PROPERTY(QQuickItem* txtPoints MEMBER txtPoints REQUIRED)
    Q_PROPERTY(QQuickItem* txtChips MEMBER txtChips REQUIRED)
    Q_PROPERTY(bool isWinner MEMBER _isWinner NOTIFY bound)

public:
    void Bind(const HandHistory& history);

    QQuickItem* txtGameId = nullptr;
    QQuickItem* txtResult = nullptr;
    QQuickItem* txtPoints = nullptr;
    QQuickItem* txtChips = nullptr;

Q_SIGNALS:
    // Tells QML that isWinner may have changed; Bind emits it on every call, even when the value
    // is the same.
    void bound();

private:
    bool _isWinner = false;
};

/// The local player's hands at this table.
class HandHistoryManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER itemPrefab REQUIRED)

public:
    // Parent of the rows; everything in it is removed on each rebuild, so nothing permanent
    // belongs there.
    QQuickItem* content = nullptr;
    QQmlComponent* itemPrefab = nullptr;

protected:
    // Rebuilds the list from the local player's current text.
    void OnEnable() override;
};

/// The tab of one player, declared inside its toggle.
class DiscardUserButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtName MEMBER txtName REQUIRED)

public:
    // Must be called before the tab is switched on, since the toggle handler passes on the player
    // stored here. The group is what ties the tabs together.
    void Bind(RummyEntity* playerEntity, QObject* userTogleGroup);

    QQuickItem* txtName = nullptr;
    QQuickItem* button = nullptr;

protected:
    // The toggle is the item this component is declared in, so it is looked up here and not set
    // from QML. Start then connects to it.
    void Awake() override { button = item(); }
    void Start() override;

private:
    RummyEntityRef userEntity;
};

/// What each player still in the hand has thrown away.
class DiscardHistoryManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* contentUsers MEMBER contentUsers REQUIRED)
    Q_PROPERTY(QQuickItem* contentCards MEMBER contentCards REQUIRED)
    Q_PROPERTY(QQmlComponent* userButtonPrefab MEMBER userButtonPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* cardPrefab MEMBER cardPrefab REQUIRED)
    Q_PROPERTY(QObject* userToggleGroup MEMBER userToggleGroup REQUIRED)

public:
    // A QPointer turns null by itself when the panel is destroyed, so it never dangles.
    static inline QPointer<DiscardHistoryManager> Instance;

    void SetupLayout();
    // Redraws the cards of the player already selected; TabSelected changes the player first and
    // then calls this.
    void ShowCards();
    void TabSelected(RummyEntity* entity);

    QQuickItem* contentUsers = nullptr;
    QQuickItem* contentCards = nullptr;
    QQmlComponent* userButtonPrefab = nullptr;
    QQmlComponent* cardPrefab = nullptr;
    QObject* userToggleGroup = nullptr;
    // Whose discards are on show. It may be empty, and ShowCards checks for that.
    RummyEntityRef selectedPlayer;

protected:
    // A panel that wakes later takes the place of an earlier one.
    void Awake() override { Instance = this; }
    void OnEnable() override { SetupLayout(); }
};
