/*
 * Declares the parts that connect the player with the table: the action buttons, the system that
 * clears them, the table's own buttons and the turn hint. The scene components that others must
 * reach publish themselves in a static Instance during Awake. State flows in through listeners and
 * updates, while clicks flow out through InputManager::Click.
 */
#pragma once

#include "engine/scene_component.h"
#include "rummy/online/button_type.h"
#include "state/contexts.h"

namespace Rummy {

/// Shows the action buttons that apply. They refresh with the selection and the game state, not with the turn alone.
class CardActionsManager : public SceneComponent, public IAnySelectedCardsListener, public IRummyAnyGameStateListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtDropAmount MEMBER txtDropAmount REQUIRED)
    Q_PROPERTY(QQuickItem* btnDrop MEMBER btnDrop REQUIRED)
    Q_PROPERTY(QQuickItem* btnDiscard MEMBER btnDiscard REQUIRED)
    Q_PROPERTY(QQuickItem* btnDeclare MEMBER btnDeclare REQUIRED)
    Q_PROPERTY(QQuickItem* btnGroup MEMBER btnGroup REQUIRED)
    Q_PROPERTY(QQuickItem* btnConfirm MEMBER btnConfirm REQUIRED)

public:
    // Null before Awake, and again once the component is destroyed, as QPointer follows its
    // object.
    static inline QPointer<CardActionsManager> Instance;

    void OnAnySelectedCards(RummyEntity* entity, const CardViewList& value) override;
    void OnAnyGameState(RummyEntity* entity, const QString& value) override;
    void UpdateUI();
    void ResetButtons();
    void ResetPanel() { ResetButtons(); }
    void GameOver() { ResetButtons(); }

    QQuickItem* txtDropAmount = nullptr;
    QQuickItem* btnDrop = nullptr;
    QQuickItem* btnDiscard = nullptr;
    QQuickItem* btnDeclare = nullptr;
    QQuickItem* btnGroup = nullptr;
    QQuickItem* btnConfirm = nullptr;

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    // The selection as last reported, which UpdateUI counts on both kinds of refresh.
    CardViewList _selectedCards;
};

class CardActionsPanelSystem : public RummyReactiveSystem {
public:
    explicit CardActionsPanelSystem(Contexts& contexts);

private:
    // Every collected entity passes, because React itself checks which of the two components it
    // has.
    bool Filter(RummyEntity*) override { return true; }
    void React(RummyEntity* entity) override;
};

/// The table's own buttons.
class InputManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<InputManager> Instance;

    Q_INVOKABLE void OnBackToLobbyClick() { Click(ButtonType::BackToLobby); }
    Q_INVOKABLE void OnChangeTable() { Click(ButtonType::ChangeTable); }
    Q_INVOKABLE void OnRequestCardFromStack() { Click(ButtonType::RequestCardStack); }
    Q_INVOKABLE void OnRequestCardFromDiscardPile() { Click(ButtonType::RequestCardDiscardPile); }

    // Static, so that a click can be sent without an InputManager in the scene.
    static void Click(ButtonType button);

protected:
    void Awake() override { Instance = this; }
};

/// Tells the player whose turn it is and what to do next.
class TurnHint : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER text REQUIRED)
    Q_PROPERTY(Prompt prompt READ prompt NOTIFY changed)
    Q_PROPERTY(bool isMyMove READ IsMyMove NOTIFY changed)

public:
    // The order carries meaning twice: each value is an index into PromptTexts, and the values
    // from NoTable on ask the player to act. A new prompt needs its text at the same position and
    // must go on the right side of NoTable.
    enum Prompt {
        None,
        Dealing,
        Waiting,
        Watching,
        Showing,
        Declaring,
        NoTable,
        TakeSeat,
        Draw,
        Discard,
        Confirm,
        Declare
    };
    Q_ENUM(Prompt)

    Prompt prompt() const { return _prompt; }
    // Declaring is 5 and gives false, as the player only waits; NoTable is 6 and Draw is 8, and
    // both give true.
    bool IsMyMove() const { return _prompt >= NoTable; }

    QQuickItem* text = nullptr;

Q_SIGNALS:
    // Serves both properties, since isMyMove follows from the prompt. It also fires when only the
    // player's name has changed.
    void changed();

protected:
    void Update() override;

private:
    Prompt _prompt = None;
    // The name in the text now shown, kept to detect a change.
    QString _playerName;
};

}  // namespace Rummy
