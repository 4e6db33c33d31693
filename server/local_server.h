#pragma once

#include <memory>

#include "server/clock.h"
#include "server/identity/identities.h"
#include "server/identity/identity_api.h"
#include "server/lobby/lobby.h"
#include "server/ludo/ludo_table.h"
#include "server/rest/api.h"
#include "server/rest/http_server.h"
#include "server/rummy/rummy_table.h"
#include "server/settings.h"
#include "server/store/store.h"
#include "server/zone/zone.h"

namespace Server {

/// The whole back end on the loopback address, served from the event loop of the thread that made it.
///
/// Destroying it is like killing the program. To start again on the same data and ports, make a new one from a copy of
/// `settings`, which holds the ports that were picked.
class LocalServer {
public:
    explicit LocalServer(const Settings& initial = {});
    ~LocalServer();

    /// False when the data or one of the ports could not be opened.
    bool IsRunning() const;
    /// Time on the server moves only through this.
    void Step(double seconds) { clock.Step(seconds); }
    /// Such as Url("/api/") or Url("/probe").
    QString Url(const QString& path = {}) const { return http.Url(path); }

    Settings settings;
    Clock clock;
    Store store;
    Passwords passwords{clock};
    Identities identities;
    HttpServer http;
    StandInProviders standIns;
    IdentityApi identityApi;
    Zone zone;
    Lobby lobby;
    Ludo::Dice ludoDice;
    Rummy::Options rummy;
    Tables tables{zone, store, settings.houseSharePercent};

private:
    Api _api;
};

}  // namespace Server
