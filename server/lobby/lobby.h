#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "server/identity/identities.h"
#include "server/settings.h"
#include "server/store/store.h"
#include "server/table/tables.h"
#include "server/zone/zone.h"

namespace Server {

/// The zone's door and its room "The Lobby". A player's user name is the account id in decimal.
class Lobby : public QObject {
public:
    struct Rejoined {
        bool isPrivate;
    };

    /// Puts a player who has just logged in back at the Ludo table where a seat is still theirs, if there is one.
    std::function<std::optional<Rejoined>(User&)> rejoin;
    /// What became of a game that went on while the player was away, taken once.
    std::function<std::optional<QString>(AccountId)> notice;
    /// Those who wait at public Ludo tables.
    std::function<std::vector<Tables::Waiting>()> waiting;

    Lobby(Zone& zone, Store& store, Identities& identities, const Settings& settings);

    bool IsOnline(AccountId account) const { return OnlineUser(account); }
    /// Sends "sync_profile" if the player is online.
    void SyncProfile(AccountId account);

private:
    LoginVerdict Authenticate(const SFSObject& parameters);
    bool Authorize(User& user, const Room* room, const SFSObject& parameters);
    void Welcome(User& user);

    void Enter(User& user, const SFSObject&);
    void SendProfile(User& user, const SFSObject&);
    void SendChips(User& user, const SFSObject&);
    void SendTasks(User& user, const SFSObject&);
    void SendLeaderboard(User& user, const SFSObject&);
    void CollectTask(User& user, const SFSObject& parameters);
    void ClaimSpin(User& user, const SFSObject& parameters);
    void NoteShare(User& user, const SFSObject& parameters);
    void UnlockItem(User& user, const SFSObject& parameters);

    SFSObject WaitingCounts() const;
    void AnnounceWaitingCounts();
    User* OnlineUser(AccountId account) const;

    Zone& _zone;
    Store& _store;
    Identities& _identities;
    const Settings& _settings;
    Room& _room;
    SFSObject _announcedCounts;
    /// Profiles sent meanwhile are marked "collectable": the wallet labels wait for the player's claim.
    bool _isPayingGift = false;
};

}  // namespace Server
