/*
 * Turns changes on the player entities into what the seats show. A server variable arrives as an
 * entity of its own, is looked up by name and written to the player's components. Once a player
 * has a slot and a character name, AddPlayerSystem attaches a seat, and the systems built on
 * SeatSystem pass chips, dice, turn and tokens on to it. Losing the Player flag empties the seat
 * and destroys the entity. The systems share no fields of their own and meet only through the
 * components and the context.
 */
#include "ludo/seats/player_systems.h"

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/format.h"
#include "foundation/profile/game_defaults.h"
#include "ludo/chat/private_room.h"
#include "ludo/online/variable_stores.h"
#include "ludo/rules/board_geometry.h"
#include "ludo/rules/token_list.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "platform/device.h"
#include "platform/game_server/sfs_client.h"
#include "state/common_systems.h"

namespace Ludo {

namespace {

using Is = LudoMatcher;

// Merges the tokens received into those the player holds, or into an empty list for a new player,
// and replaces the component only when MergeTokens returns true, so the token systems are not
// woken for nothing. The result tells only whether the value could be read: an unreadable one
// gives false and changes nothing.
bool StoreTokens(LudoEntity* player, const SFSValue& value) {
    const auto incoming = ReadTokens(value);
    TokenList held = player->hasTokens() ? player->tokens().Value : TokenList();
    if (incoming && MergeTokens(held, *incoming)) player->ReplaceTokens(held);
    return incoming.has_value();
}

// Each function writes one variable to the player and returns whether the value was usable. A name
// without a row here is logged as unhandled and dropped. The limits given for slot, 0 to
// Board::Seats - 1, are the range that the seating sum in AddPlayerSystem relies on.
const std::map<std::string, StoreVariable> UserVariables = {
    {"turn", StoreFlag<&LudoEntity::isPlayerTurn>},
    {"enableRoll", StoreFlag<&LudoEntity::isEnableRoll>},
    {"rollDice", StoreFlag<&LudoEntity::isRollDice>},
    {"moveToken", StoreFlag<&LudoEntity::isMoveToken>},
    {"isActive", StoreFlag<&LudoEntity::isPlayerActive>},
    {"winner", StoreFlag<&LudoEntity::isWinner>},
    {"lastDiceNumber", StoreInt<&LudoEntity::ReplaceLastDiceNumber, 1, Board::Six>},
    {"lastTokenNumber", StoreInt<&LudoEntity::ReplaceLastTokenNumber, 0, Board::TokensPerSeat - 1>},
    {"turnCount", StoreInt<&LudoEntity::ReplacePlayerTurnCount>},
    {"timeouts", StoreInt<&LudoEntity::ReplaceTimeouts>},
    {"slot", StoreInt<&LudoEntity::ReplaceSlot, 0, Board::Seats - 1>},
    {"lastWinningAmount", StoreInt<&LudoEntity::ReplaceLastWinningAmount>},
    {"chips", StoreInt<&LudoEntity::ReplacePlayerChips>},
    {"displayName", StoreText<&LudoEntity::ReplacePlayerName>},
    {"imageUrl", StoreText<&LudoEntity::ReplacePlayerProfilePic>},
    {"characterName", StoreText<&LudoEntity::ReplaceCharacterName>},
    {"tokens", StoreTokens},
};

class PlayerVariableSystem : public LudoReactiveSystem {
public:
    explicit PlayerVariableSystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::PlayerVariable()) {}

private:
    void React(LudoEntity* entity) override {
        // Marked first, so that the early returns below use the entity up as well. Its components
        // are still read after this.
        entity->isDestroy(true);
        const QString userId = entity->playerVariable().userId;
        const SFSVariable variable = entity->playerVariable().value;
        LudoEntity* player = GetEntityWithPlayerId(_contexts.ludo, userId);
        if (!player) return Log::Error(Format("Player with id {0} is missing", userId));

        const auto known = UserVariables.find(variable.name);
        if (known == UserVariables.end()) return LogVariable("Unhandled", variable);
        if (!known->second(player, variable.value)) return LogVariable("Bad", variable);
        // The player's own slot is copied to the context because AddPlayerSystem measures every
        // other seat from it.
        if (variable.name == "slot" && player->isPlayerSelf()) _contexts.ludo.ReplaceMySlot(player->slot().value);
    }
};

// Seats the players who have a slot and a character name, with the player's own seat always at
// place 0.
class AddPlayerSystem : public LudoReactiveSystem {
public:
    explicit AddPlayerSystem(Contexts& contexts) : LudoReactiveSystem(contexts, ReadyToSit()) {}

private:
    static ecs::Matcher ReadyToSit() { return Is::AllOf(Is::Player(), Is::Slot(), Is::CharacterName()); }

    void ReactToAll(std::span<LudoEntity* const>) override {
        LudoContext& ludo = _contexts.ludo;
        const auto players = ludo.GetEntities(ReadyToSit());
        // Places are counted from the player's own slot, so the others wait until that player is
        // ready too. That is also why the loop goes through all ready players and not just those
        // that changed: the ones who waited are seated in the same run.
        if (std::ranges::none_of(players, [](const LudoEntity* player) { return player->isPlayerSelf(); })) return;

        for (LudoEntity* player : players) {
            if (player->hasLudoPlayerView()) continue;
            // With four seats and mySlot 1, slot 1 gets place 0, slot 0 gets 1, slot 3 gets (1 - 3
            // + 4) % 4 = 2 and slot 2 gets 3. Adding Board::Seats keeps the sum from going below
            // zero, where % would give a negative index.
            const int place = (ludo.mySlot().value - player->slot().value + Board::Seats) % Board::Seats;
            LudoPlayerViewHolder* view = ludo.ludoSlots().value[place];
            view->Reset();
            view->Link(player);
            player->AddLudoPlayerView(view);
            // This number comes from the item's position among its siblings, not from place, which
            // is an index into ludoSlots. The token systems hand it to the token views.
            player->AddViewIndex(SiblingIndex(view->item()));
            // Must come before SetPlayer, which copies the name to the tokens. SetPlayer also
            // clears the dots, so the timeouts are restored after it.
            view->SetCharacterName(player->characterName().Value);
            view->SetPlayer(true);
            // After a rejoin the count came before there were dots to hear it.
            if (player->hasTimeouts()) view->timeoutIndicatorView->SetTimeouts(player->timeouts().Value);
        }
    }
};

// Redraws the whole waiting list of a room whenever a player gains or loses the Player flag, a
// name or a picture.
class PrivateRoomPlayerSystem : public LudoReactiveSystem {
public:
    explicit PrivateRoomPlayerSystem(Contexts& contexts)
        : LudoReactiveSystem(contexts,
                             Is::AllOf(Is::Player(), Is::PlayerName(), Is::PlayerProfilePic()).AddedOrRemoved()) {}

private:
    void ReactToAll(std::span<LudoEntity* const>) override {
        const SFSClient* client = GameData::Offline ? nullptr : GameServerClient(_contexts);
        const SFSRoom* room = client ? client->LastJoinedRoom() : nullptr;
        // Offline, or before a room has been joined, there is no list to draw.
        if (!room) return;
        auto players = _contexts.ludo.GetEntities(Is::Player());
        if (GameData::PrivateRoom && !players.empty()) AudioService::Play(SoundType::FriendJoinRoom);
        // Brings the player's own entry to the front and keeps the others in their order.
        std::ranges::stable_partition(players, [](const LudoEntity* player) { return player->isPlayerSelf(); });

        const auto seats = _contexts.ludo.teenPattiRefs().value.privateWaitingPlayers;
        for (int i = 0; i < seats.size(); ++i) {
            // With four waiting seats and maxUsers at 2, seats 2 and 3 are hidden and skipped. The
            // others are reset before they are filled, so a seat with no player left for it does
            // not keep an old one.
            seats[i]->setVisible(i < room->maxUsers);
            if (i >= room->maxUsers) continue;
            auto* seat = Find<UIWaitPrivateRoomPlayer>(seats[i]);
            seat->ResetPlayer();
            if (i < std::ssize(players)) seat->SetPlayer(players[i]);
        }
    }
};

class PlayerLeaveSystem : public LudoReactiveSystem {
public:
    explicit PlayerLeaveSystem(Contexts& contexts) : LudoReactiveSystem(contexts, Is::Player().Removed()) {}

private:
    // An entity that is no longer enabled is dropped here, before React reads its components or
    // marks it.
    bool Filter(LudoEntity* entity) override { return entity->isEnabled(); }

    // One who left before being seated goes too, or could never come back under that id.
    void React(LudoEntity* entity) override {
        entity->isDestroy(true);
        if (!entity->hasLudoPlayerView()) return;
        LudoPlayerViewHolder* view = entity->ludoPlayerView().value;
        // Someone else may have taken the seat in this very frame.
        if (view->id == entity->playerId().Value) view->SetPlayer(false);
    }
};

/// Shows some of a seated player's components on the seat, whenever they change.
class SeatSystem : public LudoReactiveSystem {
protected:
    /// With `alsoWhenLost`, a player who no longer has the components is shown too.
    SeatSystem(Contexts& contexts, const ecs::Matcher& components, bool alsoWhenLost = false)
        : LudoReactiveSystem(contexts,
                             {Is::AllOf(Is::Player(), Is::LudoPlayerView(), components), true, alsoWhenLost}) {}

    // Called only for an entity that is still a player and has a seat, so overrides use the seat
    // without checking. With alsoWhenLost the watched components themselves may be gone, so
    // overrides must test them before reading a value.
    virtual void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) = 0;

private:
    // Losing the Player flag or the view also triggers a system that uses alsoWhenLost, and React
    // dereferences the view, so both are tested again here.
    bool Filter(LudoEntity* entity) final {
        return StillApplies(entity) && entity->isPlayer() && entity->hasLudoPlayerView();
    }
    void React(LudoEntity* entity) final { Show(*entity, *entity->ludoPlayerView().value); }
};

class ChangePlayerChipsSystem : public SeatSystem {
public:
    explicit ChangePlayerChipsSystem(Contexts& contexts) : SeatSystem(contexts, Is::PlayerChips()) {}

private:
    void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) override {
        seat.SetPlayerChips(player.playerChips().value);
    }
};

class EnableDiceSystem : public SeatSystem {
public:
    // Listening for the loss of EnableRoll as well is what switches the button off again after a
    // roll.
    explicit EnableDiceSystem(Contexts& contexts) : SeatSystem(contexts, Is::EnableRoll(), true) {}

private:
    void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) override {
        seat.diceView->ButtonEnable(player.isPlayerSelf() && player.isEnableRoll());
    }
};

class PlayerProgressSystem : public SeatSystem {
public:
    explicit PlayerProgressSystem(Contexts& contexts)
        : SeatSystem(contexts, Is::AllOf(Is::PlayerTurn(), Is::PlayerTurnCount(), Is::ViewIndex()), true) {}

private:
    void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) override {
        if (player.isPlayerTurn() && player.isPlayerSelf() && !GameData::Offline) {
            AudioService::Play(SoundType::PlayerTurn);
            if (GameDefaults::_vibration) Platform::device->Vibrate();
        }
        // Sound and vibration above are for the player's own online turn, while the highlight and
        // the dice follow everybody's turn, offline too.
        player.isPlayerTurn() ? seat.StartProgress() : seat.StopProgress();
        seat.diceView->ShowTurn(player.isPlayerTurn());
    }
};

class RollDiceAnimationSystem : public SeatSystem {
public:
    explicit RollDiceAnimationSystem(Contexts& contexts)
        : SeatSystem(contexts, Is::AllOf(Is::LastDiceNumber(), Is::RollDice())) {}

private:
    void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) override {
        seat.diceView->SetDiceNumber(player.lastDiceNumber().Value);
    }
};

class TokensHintAnimationSystem : public SeatSystem {
public:
    explicit TokensHintAnimationSystem(Contexts& contexts)
        : SeatSystem(contexts, Is::AllOf(Is::Tokens(), Is::PlayerSelf())) {}

private:
    void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) override {
        const TokenList tokens = player.tokens().Value;
        // True when exactly one token carries a hint: a hint on token 2 alone gives true, hints on
        // tokens 0 and 2 give false.
        const bool automatic = std::ranges::count(tokens, true, &Token::hint) == 1;
        for (const TokenPtr& token : tokens) {
            // The token id is used directly as an index, so the seat needs a view for every id a
            // player can hold.
            seat.tokenViews[token->id]->SyncToken(token, player.viewIndex().value, automatic);
        }
    }
};

class TokenMoveSystem : public SeatSystem {
public:
    // Without the PlayerSelf condition of the hint system, this follows the tokens of all seated
    // players.
    explicit TokenMoveSystem(Contexts& contexts) : SeatSystem(contexts, Is::AllOf(Is::ViewIndex(), Is::Tokens())) {}

private:
    void Show(const LudoEntity& player, LudoPlayerViewHolder& seat) override {
        for (const TokenPtr& token : player.tokens().Value) {
            seat.tokenViews[token->id]->ValueChanged(token, player.viewIndex().value);
        }
    }
};

}  // namespace

PlayerSystems::PlayerSystems(Contexts& contexts) {
    // Variables are stored before players are seated, and seating comes before the systems that
    // draw on a seat; keep that order when adding one. PlayerLeaveSystem stands after
    // AddPlayerSystem, which is why it has to check whose id the seat now holds.
    Add<PlayerVariableSystem, AddPlayerSystem, PrivateRoomPlayerSystem, ChangePlayerChipsSystem, PlayerLeaveSystem,
        EnableDiceSystem, PlayerProgressSystem, RollDiceAnimationSystem, TokensHintAnimationSystem, TokenMoveSystem>(
        contexts);
}

}  // namespace Ludo
