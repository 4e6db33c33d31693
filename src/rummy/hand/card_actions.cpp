/*
 * Turns the state of the table into what the player can do and is told to do. Selection and game
 * state changes reach CardActionsManager through listeners, and it shows or hides its buttons in
 * answer; the reactive system hides them when a game is reset or over. TurnHint instead polls the
 * table on every update and rewrites its text only on a change. Button clicks go the other way,
 * into the table as new entities.
 */
#include "rummy/hand/card_actions.h"

#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/language/language_manager.h"
#include "rummy/online/rummy_context_extensions.h"

namespace Rummy {
namespace {

// In the order of TurnHint::Prompt; {0} is the player on turn.
constexpr const char* PromptTexts[] = {
    "",
    "Dealing..",
    "{0} is playing..",
    "You are not in this hand. {0} is playing..",
    "{0} is about to show..",
    "Waiting for the others to declare..",
    "You have no table. Tap Leave to go back to the lobby",
    "Tap a free seat to join the game",
    "Your turn: draw from the closed deck or the open pile",
    "Select a card, then tap Discard, or Declare if your hand is complete",
    "Arrange your groups, then tap Confirm",
    "Group your cards, then tap Declare",
};

// A player who is arranging cards for a show counts as on turn too. Null when nobody is.
const RummyEntity* PlayerOnTurn(RummyContext& table) {
    for (const ecs::Entity* entity : table.GetGroup(RummyMatcher::Player()).entities()) {
        const auto* player = static_cast<const RummyEntity*>(entity);
        if (player->isPlayerTurn() || player->isTurnArrangeCards()) return player;
    }
    return nullptr;
}

// The first match wins, so the order matters: the states of the whole table come before the turn
// checks, and the player's own turn before that of others.
TurnHint::Prompt PromptFor(RummyContext& table, const RummyEntity* onTurn) {
    using enum TurnHint::Prompt;
    // The overlay stays up until the server has given or refused a table.
    if (!table.isPlayerSelf()) return Loading::Instance->panel->isVisible() ? None : NoTable;
    if (IsGameState(table, u"Result")) return None;
    if (!table.hasMySlot()) return TakeSeat;
    if (IsGameState(table, u"Distribute")) return Dealing;
    // A player who has already declared is told to wait for the others.
    if (IsGameState(table, u"Declaring")) return IsActiveSelf(table) && !IsMyDeclared(table) ? Declare : Declaring;
    if (IsMyTurnArrangeCards(table)) return Confirm;
    if (IsMyTurnAndCardNotRequested(table)) return Draw;
    if (IsMyTurnAndCardRequested(table)) return Discard;
    if (!onTurn) return None;
    if (onTurn->isTurnArrangeCards()) return Showing;
    return IsActiveSelf(table) ? Waiting : Watching;
}

}  // namespace

void CardActionsManager::Start() {
    Table().CreateEntity()->AddAnySelectedCardsListener(this);
    Table().CreateEntity()->AddRummyAnyGameStateListener(this);
}

void CardActionsManager::OnAnySelectedCards(RummyEntity*, const CardViewList& value) {
    // Kept because a later change of game state also needs the number of selected cards.
    _selectedCards = value;
    UpdateUI();
}

void CardActionsManager::OnAnyGameState(RummyEntity*, const QString&) {
    // The reset has to come first: UpdateUI returns early in several cases and leaves the buttons
    // it does not reach as they were.
    ResetButtons();
    UpdateUI();
}

void CardActionsManager::UpdateUI() {
    RummyContext& table = Table();
    if (!IsActiveSelf(table)) return;
    const bool several = _selectedCards.size() > 1;

    if (IsGameState(table, u"Declaring")) {
        btnDeclare->setVisible(!IsMyDeclared(table));
        btnGroup->setVisible(!IsMyDeclared(table) && several);
        return;
    }
    btnGroup->setVisible(several);
    // Only ResetButtons hides Confirm again.
    if (IsMyTurnArrangeCards(table)) return btnConfirm->setVisible(true);

    btnDrop->setVisible(IsMyTurnAndCardNotRequested(table));
    SetText(txtDropAmount, Format("Drop\n₹{0}", GetMyDropAmount(table)));
    // Discard and Declare both put down exactly one card. With two selected they hide, and Group
    // shows instead.
    const bool canPutDown = IsMyTurnAndCardRequested(table) && _selectedCards.size() == 1;
    btnDiscard->setVisible(canPutDown);
    btnDeclare->setVisible(canPutDown);
}

void CardActionsManager::ResetButtons() {
    if (Table().hasSelectedCards()) ClearSelectedCards(Table());
    for (QQuickItem* button : {btnDrop, btnDiscard, btnDeclare, btnGroup, btnConfirm}) button->setVisible(false);
}

CardActionsPanelSystem::CardActionsPanelSystem(Contexts& contexts)
    : RummyReactiveSystem(contexts, {RummyMatcher::ResetGame().Added(), RummyMatcher::GameOver().Added()}) {}

// The manager must have run Awake before either event, since Instance is used directly.
void CardActionsPanelSystem::React(RummyEntity* entity) {
    if (entity->isResetGame()) CardActionsManager::Instance->ResetPanel();
    if (entity->isGameOver()) CardActionsManager::Instance->GameOver();
}

void InputManager::Click(ButtonType button) { Table().CreateEntity()->AddButtonClick(button); }

void TurnHint::Update() {
    const RummyEntity* onTurn = PlayerOnTurn(Table());
    const Prompt prompt = PromptFor(Table(), onTurn);
    const QString playerName = onTurn ? onTurn->playerName().value : QString();
    // The name is compared as well, because the prompt stays Waiting when the turn passes from one
    // opponent to the next.
    if (prompt == _prompt && playerName == _playerName) return;

    _prompt = prompt;
    _playerName = playerName;
    // The prompt's value is the index of its text. The name is escaped because the result is shown
    // as markup.
    SetMarkup(text, Format(Common::Language::LanguageManager::Convert(PromptTexts[prompt]), EscapeMarkup(playerName)));
    Q_EMIT changed();
}

}  // namespace Rummy
