/*
 * Connects an online table to the game server by turning what the server sends into entities and
 * components, and local requests into server messages. Extension responses are handled directly,
 * while notifications and room variables arrive as short-lived entities that a reactive system
 * consumes and marks for destruction. A notification becomes a signal on another short-lived
 * entity, and a room variable is written to the one room entity through a table of store
 * functions. That room entity must exist before the first variable is handled, which
 * InitializeRoomSystem sees to.
 */
#include "ludo/online/network_systems.h"

#include <map>

#include "foundation/kit/ui_kit.h"
#include "ludo/board/color_selector.h"
#include "ludo/board/sprite_atlas_animator.h"
#include "ludo/chat/emoji_manager.h"
#include "ludo/online/variable_stores.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "network/command_systems.h"
#include "network/network_entity_service.h"
#include "network/table_joins.h"
#include "state/common_systems.h"
#include "table/table_network_system.h"

namespace Ludo {

namespace {

using Is = LudoMatcher;

class InitializeNetworkSystem : public TableNetworkSystem<LudoContext> {
public:
    explicit InitializeNetworkSystem(Contexts& contexts) : TableNetworkSystem(contexts) {}

    void Initialize() override {
        TableNetworkSystem::Initialize();
        BeginJoin(GameData::EntryFee);
    }

private:
    void OnExtensionResponse(const QString& cmd, const SFSObject& params) override {
        TableNetworkSystem::OnExtensionResponse(cmd, params);
        if (cmd == "user_leaved") {
            RemovePlayer(GetText(params, "username").value_or(""));
        } else if (cmd == "send_emoji") {
            EmojiManager::Instance->ShowEmoji(params);
        } else if (cmd == "error" && params.ContainsKey("back_to_lobby")) {
            // Only an error that carries this key leaves the table, after two seconds. The
            // callback uses `this`, so it must not run once the system is gone, and `_lifetime` is
            // passed as its owner.
            FrameClock::After(&_lifetime, 2, [this] { LeaveTable(_contexts, "Dashboard"); });
        }
    }

    void CreatePlayerEntity(const SFSUser& user) override {
        TableNetworkSystem::CreatePlayerEntity(user);
        // The base call has to come first, since it creates the entity that is looked up here by
        // the user's name.
        GetEntityWithPlayerId(_context, user.name)->AddLastWinningAmount(0);
    }

    void VacateSeat(LudoEntity& player) override {
        if (!player.hasLudoPlayerView()) return;
        LudoPlayerViewHolder* seat = player.ludoPlayerView().value;
        // The seat may have been given to someone else in the meantime. Its id then differs from
        // this player's, and clearing it would remove the newcomer.
        if (!seat || seat->id != player.playerId().Value) return;
        seat->SetPlayer(false);
        // Whatever was said there was said at the other table.
        seat->messagePopup->setVisible(false);
    }

    void RoomJoined() override {
        _sfs->SetUserVariables({{"characterName", LudoCharacterData::SelectedCharacter()}});
        Loading::Hide();
        ColorSelector::Instance->SetColor(GameData::SelectedColor);
    }
};

class LudoJoinRoomSystem : public LudoReactiveSystem {
public:
    explicit LudoJoinRoomSystem(Contexts& contexts)
        : LudoReactiveSystem(contexts, Is::AnyOf(Is::BootAmountSelected(), Is::ReferralCodeCommand())) {}

private:
    void React(LudoEntity* entity) override {
        // Marked before the checks, so a request is used up even when there is no client. A
        // referral code command is consumed here too, but does not ask for a table.
        entity->isDestroy(true);
        SFSClient* client = GameServerClient(_contexts);
        if (!client || !entity->hasBootAmountSelected()) return;
        SFSObject request{{"boot_amount", GameData::EntryFee}};
        // Both requests carry the entry fee. A private table is found by its code, and a public
        // one by the number of players.
        if (GameData::PrivateRoom) {
            TableJoins::Ask(*client, "req::join::private", request.Put("private_code", GameData::PrivateCode));
        } else {
            TableJoins::Ask(*client, "req::join::ludo", request.Put("max_players", GameData::PlayerCount));
        }
    }
};

/// What each word of a notification sets off, besides showing or hiding the waiting panel.
using Signal = void (*)(LudoEntity& oneShot, const SFSObject& params);
void SignalReset(LudoEntity& oneShot, const SFSObject&) { oneShot.isResetGame(true); }
// "Running" is listed with no signal so that it still counts as a known word and hides the waiting
// panel. A word that is not listed leaves the panel as it is.
const std::map<std::string, Signal> GameStates = {
    {"Stop", SignalReset},
    {"Start", SignalReset},
    {"CountDown", SignalReset},
    {"CollectBootAmount",
     [](LudoEntity& oneShot, const SFSObject& params) {
         oneShot.AddCollectBootCommand(params.GetInt("boot").value_or(0));
     }},
    {"Result", [](LudoEntity& oneShot, const SFSObject&) { oneShot.isGameOver(true); }},
    {"Running", nullptr},
};

class LudoNotificationSystem : public LudoReactiveSystem {
public:
    explicit LudoNotificationSystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::Notification()) {}

private:
    void React(LudoEntity* entity) override {
        entity->isDestroy(true);
        const SFSObject params = entity->notification().value;
        const auto state = GameStates.find(params.GetString("game-state").value_or(""));
        if (state == GameStates.end()) return;
        _contexts.ludo.teenPattiRefs().value.waitingForPlayerPanel->setVisible(state->first == "Stop");
        if (!state->second) return;
        // The signal and the destroy mark sit on the same new entity, so the signal is an event
        // and does not linger as state on the room or a player.
        LudoEntity* oneShot = _contexts.ludo.CreateEntity();
        state->second(*oneShot, params);
        oneShot->isDestroy(true);
    }
};

class InitializeRoomSystem : public ecs::System {
public:
    explicit InitializeRoomSystem(Contexts& contexts) : _context(contexts.ludo) {}

    void Initialize() override {
        LudoEntity* room = _context.CreateEntity();
        room->isRoom(true);
        room->AddRoomBoot(0);
    }

private:
    LudoContext& _context;
};

// The key is the server's name for the variable, which can differ from the component's: "amount"
// with 500 ends up as ReplaceRoomPotAmount(500).
const std::map<std::string, StoreVariable> RoomVariables = {
    {"time", StoreInt<&LudoEntity::ReplaceTime>},      {"gameState", StoreText<&LudoEntity::ReplaceGameState>},
    {"boot", StoreInt<&LudoEntity::ReplaceRoomBoot>},  {"amount", StoreInt<&LudoEntity::ReplaceRoomPotAmount>},
    {"roomId", StoreText<&LudoEntity::ReplaceHandId>},
};

class RoomVariableSystem : public LudoReactiveSystem {
public:
    explicit RoomVariableSystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::RoomVariable()) {}

private:
    void React(LudoEntity* entity) override {
        entity->isDestroy(true);
        const SFSVariable variable = entity->roomVariable().value;
        const auto known = RoomVariables.find(variable.name);
        // A name that is not in the table is skipped silently. A known one with an unusable value
        // is logged, and the room keeps the value it had.
        if (known != RoomVariables.end() && !known->second(_contexts.ludo.roomEntity(), variable.value)) {
            LogVariable("Bad", variable);
        }
    }
};

}  // namespace

NetworkSystems::NetworkSystems(Contexts& contexts) {
    Add<InitializeNetworkSystem, LudoJoinRoomSystem, Sources::Systems::Common::Network::ObjectMessageSendSystem,
        LudoNotificationSystem, LeaveRoomSystem, DisconnectedSystem>(contexts);
}

// RoomVariableSystem writes to the entity that InitializeRoomSystem creates, so the two belong
// together.
RoomSystems::RoomSystems(Contexts& contexts) { Add<InitializeRoomSystem, RoomVariableSystem>(contexts); }

}  // namespace Ludo
