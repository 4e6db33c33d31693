#pragma once

#include "network/base_network_system.h"
#include "table/table_traits.h"

/// The hooks that are the same at both tables; built for `LudoContext` and `RummyContext`. A table overrides the
/// operations that it adds to, runs this base first, and supplies `RoomJoined`.
template <typename GameContext>
class TableNetworkSystem : public BaseNetworkSystem {
protected:
    explicit TableNetworkSystem(Contexts& contexts);

    /// For the end of `Initialize`: unless rejoining, shows the overlay and makes the `BootAmountSelected` entity that
    /// starts the join request. Should no table answer in time, the overlay gives way to a message and the request is
    /// given up, so that a late answer is left as it arrives.
    void BeginJoin(int stake);

    static constexpr double JoinAnswerSeconds = 20;

    /// Also handles "chips", "notification" and the toast of "error".
    void OnExtensionResponse(const QString& cmd, const SFSObject& params) override;
    void ShowReconnectUi() override;
    void HideReconnectUi() override;
    void CreateUserVariableEntity(const SFSUser& user, const SFSVariable& var) override;
    void CreateRoomVariableEntity(const SFSVariable& var) override;
    /// With `Player`, `PlayerSelf`, `PlayerId`, `PlayerName` and `PlayerChips`; find it by id to add more.
    void CreatePlayerEntity(const SFSUser& user) override;
    bool IsPlayerEntityExist(const QString& userId) override;
    bool IsPlayerEntitySelf(const QString& userId) override;
    /// Does nothing for an unknown id.
    void RemovePlayer(const QString& userId) override;
    /// Destroys the players at once rather than through the Destroy flag, since the next room's players come under the
    /// same ids in the same pump. Each player's seat is emptied first.
    void ForgetTable() override;
    /// Empties the player's seat, if the player has one.
    virtual void VacateSeat(typename TableTraits<GameContext>::Entity& player) = 0;
    /// Drops what the next room may not send at once. The next room's variables replace the rest.
    virtual void ForgetRoom() {}

    GameContext& _context;
};

extern template class TableNetworkSystem<LudoContext>;
extern template class TableNetworkSystem<RummyContext>;
