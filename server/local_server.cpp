/*
 * Builds the back end by constructing its parts in the order the class declares them, then ties
 * them together with callbacks and opens the game port. The parts refer to one another, so that
 * order matters: `tables` comes after `lobby`, which is why the lobby's hooks are filled in only
 * in the constructor's body.
 */
#include "server/local_server.h"

namespace Server {

LocalServer::LocalServer(const Settings& initial)
    : settings(initial),
      store(settings.dataFolder),
      identities(store, settings, passwords),
      http(settings, clock),
      standIns(http, store, passwords),
      identityApi(http, store, identities, passwords, standIns, settings),
      zone(clock, {.name = settings.zone, .loginSeconds = settings.idleSeconds, .mostLines = settings.mostConnections}),
      lobby(zone, store, identities, settings),
      _api{.http = http,
           .store = store,
           .identities = identities,
           .clock = clock,
           .settings = settings,
           .isOnline = [this](AccountId account) { return lobby.IsOnline(account); }} {
    store.now = [this] { return clock.UnixMilliseconds(); };
    store.pictureBase = Url("/");
    // The store and the REST routes share this callback, which is set before the routes are handed
    // `_api`.
    store.onWalletChange = _api.syncProfile = [this](AccountId account) { lobby.SyncProfile(account); };

    for (auto addRoutes : {AddPublicRoutes, AddSignInRoutes, AddLobbyRoutes, AddAccountRoutes, AddPaymentRoutes}) {
        addRoutes(_api);
    }

    Ludo::Offer(tables, ludoDice);
    Rummy::Offer(tables, rummy);
    lobby.rejoin = [this](User& user) {
        const Table* table = tables.Rejoin(user);
        return table ? std::optional(Lobby::Rejoined{table->Terms().IsPrivate()}) : std::nullopt;
    };
    lobby.waiting = [this] { return tables.WaitingForLudo(); };
    lobby.notice = [this](AccountId account) { return tables.TakeNotice(account); };

    const bool listens = settings.gameSocket >= 0 ? zone.Serve(settings.gameSocket) : zone.Listen(settings.gamePort);
    settings.httpPort = http.Port();
    // A 0 records that the game port did not open, which IsRunning reads as failure.
    settings.gamePort = listens ? zone.Port() : 0;
    // The sockets are the server's now: a copy of the settings starts the next server on the same ports.
    settings.gameSocket = settings.httpSocket = -1;
}

// The members are destroyed after this body, `lobby` before `store`, so a wallet change during
// teardown must no longer reach the lobby.
LocalServer::~LocalServer() { store.onWalletChange = nullptr; }

bool LocalServer::IsRunning() const { return store.database.IsOpen() && settings.httpPort && settings.gamePort; }

}  // namespace Server
