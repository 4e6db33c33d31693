/*
 * Server events become entities in the table's own game context, where that game's systems pick
 * them up. `TableTraits` supplies what differs between the games, such as the context, the matcher
 * and the scene's references. A join starts in `BeginJoin` and ends with a seat, a timeout or the
 * player leaving; players are then found by their user name as id, until `ForgetTable` clears them
 * for the next room.
 */
#include "table/table_network_system.h"

#include <climits>

#include "engine/frame_clock.h"
#include "foundation/kit/ui_kit.h"
#include "network/network_entity_service.h"
#include "network/table_joins.h"
#include "state/game_data.h"

template <typename GameContext>
TableNetworkSystem<GameContext>::TableNetworkSystem(Contexts& contexts)
    : BaseNetworkSystem(contexts, TableTraits<GameContext>::RoomGroup),
      _context(TableTraits<GameContext>::ContextIn(contexts)) {}

template <typename GameContext>
void TableNetworkSystem<GameContext>::BeginJoin(int stake) {
    // When rejoining, the server still holds the seat, so neither the overlay nor the timeout is
    // wanted.
    if (GameData::Reconnect || !_sfs) return;
    // Back leaves for the lobby, and the scene's end gives the request up.
    Loading::Show(GameData::PrivateRoom ? "Joining private room.." : "Joining public room..", &_lifetime,
                  [this] { LeaveTable(_contexts, "Dashboard"); });
    _context.CreateEntity()->AddBootAmountSelected(static_cast<float>(stake));
    // Tied to `_lifetime`, like the overlay's callback, because the lambda uses `this`.
    FrameClock::After(&_lifetime, JoinAnswerSeconds, [this] {
        // A room by now means that the join succeeded, and the timeout has nothing to do.
        if (_sfs && TableRoom()) return;
        // A seat that comes after this would be one that the player was told had not answered.
        TableJoins::GiveUp();
        Loading::Hide();
        Toast::ShowError("No table answered. Please try again.");
    });
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::OnExtensionResponse(const QString& cmd, const SFSObject& params) {
    BaseNetworkSystem::OnExtensionResponse(cmd, params);
    if (cmd == "chips") {
        const auto chips = params.GetDouble("chips");
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined. 250.9 becomes 250, while 3000000000 and NaN fail the comparison and are
        // dropped.
        if (chips && std::abs(*chips) <= INT_MAX) _contexts.network.CreateEntity()->AddIntVar(cmd, int(*chips));
    } else if (cmd == "notification") {
        _context.CreateEntity()->AddNotification(params);
    } else if (cmd == "error") {
        // After a refused join request nothing else would take the overlay down.
        Loading::Hide();
        // An error without a "message" text still shows a toast, with an empty string.
        Toast::ShowError(GetText(params, "message").value_or(QString()));
    }
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::ShowReconnectUi() {
    if (QQuickItem* panel = TableTraits<GameContext>::RefsOf(_context).noInternetPanel) panel->setVisible(true);
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::HideReconnectUi() {
    if (QQuickItem* panel = TableTraits<GameContext>::RefsOf(_context).noInternetPanel) panel->setVisible(false);
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::CreateUserVariableEntity(const SFSUser& user, const SFSVariable& var) {
    _context.CreateEntity()->AddPlayerVariable(user.name, var);
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::CreateRoomVariableEntity(const SFSVariable& var) {
    _context.CreateEntity()->AddRoomVariable(var);
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::CreatePlayerEntity(const SFSUser& user) {
    auto* player = _context.CreateEntity();
    player->isPlayer(true);
    player->isPlayerSelf(user.isItMe);
    player->AddPlayerId(user.name);
    // The user name serves as both id and display name at first.
    player->AddPlayerName(user.name);
    player->AddPlayerChips(0);
}

template <typename GameContext>
bool TableNetworkSystem<GameContext>::IsPlayerEntityExist(const QString& userId) {
    return GetEntityWithPlayerId(_context, userId) != nullptr;
}

template <typename GameContext>
bool TableNetworkSystem<GameContext>::IsPlayerEntitySelf(const QString& userId) {
    // An unknown id gives null, and so false.
    const auto* player = GetEntityWithPlayerId(_context, userId);
    return player && player->isPlayerSelf();
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::RemovePlayer(const QString& userId) {
    // Only the flag goes: the entity keeps its `PlayerId`, so this call alone does not stop
    // `IsPlayerEntityExist` from finding it.
    if (auto* player = GetEntityWithPlayerId(_context, userId)) player->isPlayer(false);
}

template <typename GameContext>
void TableNetworkSystem<GameContext>::ForgetTable() {
    using Matcher = typename TableTraits<GameContext>::Matcher;
    // Matches on `PlayerId` rather than `Player`, so that players whose flag `RemovePlayer`
    // cleared are destroyed too.
    for (auto* player : _context.GetEntities(Matcher::PlayerId())) {
        // Has to come before `Destroy`, while the entity still has the components that tell its
        // seat.
        VacateSeat(*player);
        player->Destroy();
    }
    if (_context.hasMySlot()) _context.RemoveMySlot();
    ForgetRoom();
}

// The member definitions are visible in this source only, so each context in use needs a line here
// and its `extern` twin in the header.
template class TableNetworkSystem<LudoContext>;
template class TableNetworkSystem<RummyContext>;
