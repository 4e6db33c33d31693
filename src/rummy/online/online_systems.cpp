/*
 * Turns server traffic into changes on the table's entities, and button clicks into requests. A
 * variable arrives as an entity carrying a name and a value; the name picks a setter from one of
 * two maps, and the setter writes the matching component on the room or on one player.
 * Notifications become short-lived entities for other systems to react to. A React that consumes
 * an entity marks it for destruction before reading it, so the mark must leave its components in
 * place. The room entity has to exist before the first room variable is applied.
 */
#include "rummy/online/online_systems.h"

#include <map>

#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/language/language_manager.h"
#include "network/network_entity_service.h"
#include "network/table_joins.h"
#include "protocol/sfs_qt.h"
#include "rummy/hand/table_cards.h"
#include "rummy/online/button_type.h"
#include "rummy/online/rummy_context_extensions.h"
#include "rummy/seats/seat_systems.h"
#include "rummy/seats/slots.h"
#include "state/common_systems.h"
#include "state/game_data.h"

namespace Rummy {
namespace {

using E = RummyEntity;

/// Puts a variable's value on an entity; false when the value has the wrong type.
using Setter = std::function<bool(E*, const SFSValue&)>;

// Joins a reader that returns an optional to a writer. A value of the wrong type leaves the entity
// as it was and yields false, which the callers log. std::invoke accepts member functions and
// plain functions alike, so &E::ReplaceDropAmount and SetSlot both fit.
Setter Reading(auto read, auto set) {
    return [=](E* entity, const SFSValue& value) {
        const auto typed = std::invoke(read, value);
        if (typed) std::invoke(set, entity, *typed);
        return typed.has_value();
    };
}
Setter Flag(void (E::*set)(bool)) { return Reading(&SFSValue::AsBool, set); }
Setter Int(auto set) { return Reading(&SFSValue::AsInt, set); }
Setter String(auto set) { return Reading(AsText, set); }

// For the local player the table's own slot goes first, so it already holds the new number when
// the player's slot changes.
void SetSlot(E* player, int slot) {
    if (player->isPlayerSelf()) Table().ReplaceMySlot(slot);
    player->ReplaceSlot(slot);
}

// The translation may carry a font tag, so the server's own words are made safe first.
void SetLastAction(E* player, const QString& action) {
    player->ReplacePlayerLastAction(Common::Language::LanguageManager::Convert(EscapeMarkup(action)));
}

// Keyed by the server's variable names, which must match to the letter. The map is built on the
// first call and shared by later ones. A new player variable needs an entry here, or
// PlayerVariableSystem logs it as unhandled.
const std::map<std::string, Setter>& PlayerVariables() {
    static const std::map<std::string, Setter> setters{
        {"isPacked", Flag(&E::isPlayerPack)},
        {"lastAction", String(SetLastAction)},
        {"isActive", Flag(&E::isPlayerActive)},
        {"turnArrangeCards", Flag(&E::isTurnArrangeCards)},
        {"dealer", Flag(&E::isPlayerDealer)},
        {"slot", Int(SetSlot)},
        {"dropAmount", Int(&E::ReplaceDropAmount)},
        {"cards", String(&E::ReplacePlayerCards)},
        {"winningAmount", Int(&E::ReplaceWinningAmount)},
        {"discardHistory", String(&E::ReplaceDiscardHistory)},
        {"isSitOut", Flag(&E::isPlayerSitOut)},
        {"turn", Flag(&E::isPlayerTurn)},
        {"isDeclarer", Flag(&E::isDeclarer)},
        {"points", Int(&E::ReplacePlayerPoints)},
        {"handHistory", String(&E::ReplaceHandHistory)},
        {"isDeclared", Flag(&E::isDeclared)},
        {"displayName", String(&E::ReplacePlayerName)},
        {"imageUrl", String(&E::ReplacePlayerProfilePic)},
        {"isCardRequested", Flag(&E::isCardRequested)},
        {"chips", Int(&E::ReplacePlayerChips)},
        {"winner", Flag(&E::isWinner)},
    };
    return setters;
}

// Same scheme for the room. The hand id is the odd one: it is read as a double but kept as text,
// so it goes through a small lambda instead of a plain setter.
const std::map<std::string, Setter>& RoomVariables() {
    static const std::map<std::string, Setter> setters{
        {"lastHand", String(&E::ReplaceLastHand)},
        {"handId", Reading(&SFSValue::AsDouble, [](E* room, double id) { room->ReplaceHandId(Format("{0}", id)); })},
        {"time", Int(&E::ReplaceTime)},
        {"gameState", String(&E::ReplaceGameState)},
        {"discardPile", String(&E::ReplaceDiscardPile)},
        {"turnTime", Int(&E::ReplaceTurnTime)},
        {"joker", String(&E::ReplaceJokerCard)},
        {"boot", Int(&E::ReplaceRoomBoot)},
    };
    return setters;
}

// Shows text as it is and falls back to a dump for a value that AsText cannot turn into text.
void LogUnhandled(const SFSVariable& variable) {
    const QString value = AsText(variable.value).value_or(ToQString(variable.value.Dump()));
    Log::Error(Format("Unhandled Variable [Name:{0}, Value:{1}]", ToQString(variable.name), value));
}

}  // namespace

// The base class sets itself up before the join for the chosen points begins.
void InitializeNetworkSystem::Initialize() {
    TableNetworkSystem::Initialize();
    BeginJoin(GameData::Points);
}

// The base call has to come first: it creates the entity that the lookup below finds by user name
// and uses without a null check. The empty card text gives the player a cards component from the
// start.
void InitializeNetworkSystem::CreatePlayerEntity(const SFSUser& user) {
    Log::Info(Format("Creating entity: Id[{0}] Name[{1}] Me[{2}]", user.id, user.name, user.isItMe ? "True" : "False"));
    TableNetworkSystem::CreatePlayerEntity(user);
    GetEntityWithPlayerId(_context, user.name)->AddPlayerCards(QString());
}

void InitializeNetworkSystem::RoomJoined() {
    Loading::Hide();
    // The first word to the table tells it that the seat is shown; until then it deals the player in to nothing.
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::Chips);
}

void InitializeNetworkSystem::VacateSeat(RummyEntity& player) {
    FreeSeat(player);
    // The next table has not heard of sitting out, and the toggle hears only of a player who does.
    if (player.isPlayerSelf() && UI::SitOutHandler::Instance) UI::SitOutHandler::Instance->SetSitOut(false);
}

// A new table sends these only with its first deal, or at the end of its first hand.
void InitializeNetworkSystem::ForgetRoom() {
    // The room entity outlives the change of table, so whatever the last table left on it must be
    // taken off here. Each removal is guarded because a player may leave before that component
    // ever arrived.
    RummyEntity* room = _context.roomEntity();
    if (room->hasLastHand()) room->RemoveLastHand();
    if (room->hasDiscardPile()) room->RemoveDiscardPile();
    if (room->hasJokerCard()) room->RemoveJokerCard();
    // Emptied instead of removed, so the component stays on the room with a blank id.
    if (room->hasHandId()) room->ReplaceHandId({});
    const Refs& refs = _context.refs().Value;
    // The pile and the joker picture are cleared directly as well, so that no card of the old
    // table stays on show.
    refs.discardPile->Clear();
    SetSprite(refs.jokerCard, {});
}

// The request entity is used up even when there is no client; the join is then dropped and not
// tried again from here.
void JoinRoomSystem::React(RummyEntity* entity) {
    entity->isDestroy(true);
    SFSClient* client = GameServerClient(_contexts);
    if (!client) return;
    // PrivateRoom decides two things that belong together: whether the code is sent, and which
    // request name is used.
    SFSObject parameters{{"points", GameData::Points}};
    if (GameData::PrivateRoom) parameters.Put("private_code", GameData::PrivateCode);
    TableJoins::Ask(*client, GameData::PrivateRoom ? "req::join::rummy::private" : "req::join::rummy", parameters);
}

// The keys are tested in order and only the first match counts, so a notification with
// "game-state" is never also read as a card move. One with none of the three keys is dropped
// without a word.
void NotificationSystem::React(RummyEntity* entity) {
    entity->isDestroy(true);
    const SFSObject parameters = entity->notification().value;
    // A missing field becomes an empty string, so the commands below are created even when the
    // server leaves one out.
    const auto text = [&](const char* key) { return GetText(parameters, key).value_or(QString()); };
    if (parameters.ContainsKey("game-state")) {
        OnGameState(text("game-state"));
    } else if (parameters.ContainsKey("take_card")) {
        CreateOneShot()->AddTakeCardCommand(text("id"), text("from"), text("card"));
    } else if (parameters.ContainsKey("discard_card")) {
        CreateOneShot()->AddDiscardCardCommand(text("id"), text("card"));
    }
}

// Example: "CountDown" hides both panels and creates a reset; "Result" hides both and creates a
// game over.
void NotificationSystem::OnGameState(const QString& state) {
    RummyContext& table = _contexts.rummy;
    // Both panels are set on every state, so moving on to another state hides them without a
    // separate step. The declaring panel also needs the local player to be active.
    table.refs().Value.declaringPanel->setVisible(state == "Declaring" && IsActiveSelf(table));
    table.refs().Value.waitingForPlayerPanel->setVisible(state == "Stop");
    if (state == "Stop" || state == "Start" || state == "CountDown") CreateOneShot()->isResetGame(true);
    // This entity is not marked for destruction here, unlike the one-shots around it.
    if (state == "Distribute") table.CreateEntity()->isDistributeCard(true);
    if (state == "Result") CreateOneShot()->isGameOver(true);
}

// The caller adds the command after the mark, so the entity carries both by the time systems see
// it.
RummyEntity* NotificationSystem::CreateOneShot() {
    RummyEntity* entity = _contexts.rummy.CreateEntity();
    entity->isDestroy(true);
    return entity;
}

// Creates the entity that roomEntity() finds; the room setters write to it without a null check.
void InitializeRoomSystem::Initialize() {
    RummyEntity* room = _contexts.rummy.CreateEntity();
    room->isRoom(true);
    // A starting turn time that stands until the server sends "turnTime".
    room->AddTurnTime(15);
}

// A name without an entry is skipped silently, while a known name with a value of the wrong type
// is logged. The variable is copied out before the setter runs.
void RoomVariableSystem::React(RummyEntity* entity) {
    entity->isDestroy(true);
    const SFSVariable variable = entity->roomVariable().value;
    const auto setter = RoomVariables().find(variable.name);
    if (setter == RoomVariables().end()) return;
    if (!setter->second(_contexts.rummy.roomEntity(), variable.value)) LogUnhandled(variable);
}

// Finds the player by the user id that came with the variable. Here both an unknown name and a
// wrong type are logged, unlike for the room.
void PlayerVariableSystem::React(RummyEntity* entity) {
    entity->isDestroy(true);
    const QString userId = entity->playerVariable().userId;
    const SFSVariable variable = entity->playerVariable().value;
    RummyEntity* player = GetEntityWithPlayerId(_contexts.rummy, userId);
    // A variable for a user without an entity is logged and lost; it is not kept for later.
    if (!player) return Log::Error("Player id " + userId + " does not exists in entities..");
    const auto setter = PlayerVariables().find(variable.name);
    if (setter == PlayerVariables().end() || !setter->second(player, variable.value)) LogUnhandled(variable);
}

// The triggering entity does not matter: the turn flag is cleared on every player, whoever held
// it.
void GameOverSystem::React(RummyEntity*) {
    for (RummyEntity* player : _contexts.rummy.GetEntities(RummyMatcher::Player())) player->isPlayerTurn(false);
}

// The click sounds for every button, even one that does nothing further. Leaving goes through
// LeaveTable with the name of the scene to go to; the others queue a message on the bus.
void ButtonClickHandleSystem::React(RummyEntity* entity) {
    entity->isDestroy(true);
    AudioService::Play(SoundType::ButtonClick);
    NetworkEntityService& bus = NetworkEntityService::Singleton();
    switch (entity->buttonClick().value.As<ButtonType>()) {
        case ButtonType::BackToLobby:
            return LeaveTable(_contexts, "Dashboard");
        case ButtonType::ChangeTable:
            return LeaveTable(_contexts, "Rummy");
        case ButtonType::SendTips:
            return;
        // Both draws send the same command, and "from" alone tells the stock from the discard
        // pile.
        case ButtonType::RequestCardStack:
            return bus.CreateObjectMessageEntity(CommandType::RequestCard, {{"from", "Stock"}});
        case ButtonType::RequestCardDiscardPile:
            return bus.CreateObjectMessageEntity(CommandType::RequestCard, {{"from", "Discard"}});
        // Sitting out and coming back share one command, told apart by the flag.
        case ButtonType::SitOut:
            return bus.CreateObjectMessageEntity(CommandType::SIT_OUT, {{"isSitOut", true}});
        case ButtonType::SitIn:
            return bus.CreateObjectMessageEntity(CommandType::SIT_OUT, {{"isSitOut", false}});
    }
}

}  // namespace Rummy
