/*
 * Takes a player from an identity token to a scene. `Login` makes a fresh client and connects it;
 * once connected, `OnConnection` sends the token to the zone, and the "room_joined" response picks
 * the lobby or a table. The timer `_verifying` covers the wait between that request and its
 * outcome, so each way out has to cancel it. `_closed` and the stored token decide whether a later
 * `Connect` may go ahead.
 */
#include "network/login_connection_service.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/identity/app_update_handler.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/kit/ui_kit.h"
#include "network/table_joins.h"
#include "platform/device.h"
#include "state/game_data.h"

namespace {

// Has its own text in `SmartFoxErrorCode` and also opens the update dialog in `OnLoginError`.
constexpr int OutdatedVersion = 201;
constexpr char ConnectionError[] = "Error when connecting with server..";
/// How the zone ends an older session of a player who has just logged in again.
constexpr char TakenOver[] = "kick";

/// The scene of the game whose table the player was placed back at. A table's room group names its game.
QString TableSceneOf(const SFSClient& client) {
    // One joined game room of the group "Rummy" is enough to choose that scene; with no such room
    // the answer is "Ludo".
    for (const SFSRoom* room : client.JoinedRooms()) {
        if (room->isGame && room->group == "Rummy") return "Rummy";
    }
    return "Ludo";
}

}  // namespace

LoginConnectionService::LoginConnectionService() {
    AuthManager::OnSignedOut.Add(&_lifetime, [this] { Close(); });
}

LoginConnectionService& LoginConnectionService::singleton() {
    // Never deleted, so the sign-out listener owned by `_lifetime` stays for the whole run.
    static auto* const instance = new LoginConnectionService;
    return *instance;
}

void LoginConnectionService::Login(const QString& identityToken) {
    Loading::Show("Connecting with server..");
    token = identityToken;
    Init();
    Connect();
}

void LoginConnectionService::Init() {
    if (sfs) {
        // Listeners go first, so that closing the old client cannot call back into this service
        // during a new login.
        sfs->RemoveAllEventListeners();
        sfs->Disconnect();
        delete sfs;
    }
    _closed = false;
    // The timer's callback acts on whatever `sfs` points to, so one left from an earlier attempt
    // would disconnect the new client.
    _verifying.Cancel();
    sfs = new SFSClient;
    // Parented to the stage and not to a scene, because the table scenes go on using the same
    // client.
    sfs->setParent(&Stage::Instance());

    GameServerEvents& on = sfs->on;
    on.connection.Add(sfs, std::bind_front(&LoginConnectionService::OnConnection, this));
    on.connectionLost.Add(sfs, std::bind_front(&LoginConnectionService::OnConnectionLost, this));
    on.login.Add(sfs, std::bind_front(&LoginConnectionService::OnLogin, this));
    on.loginError.Add(sfs, std::bind_front(&LoginConnectionService::OnLoginError, this));
    on.roomJoin.Add(sfs, std::bind_front(&LoginConnectionService::OnRoomJoin, this));
    on.extensionResponse.Add(sfs, std::bind_front(&LoginConnectionService::OnExtensionResponse, this));
}

void LoginConnectionService::Connect() {
    // `InternetConnectivityChecker` also calls this after a successful probe, at times when there
    // may be no session to restore.
    if (!sfs || !_contexts || _closed || IsSignedInElsewhere()) return;
    const ConnectionConfigs configs = _contexts->network.connectionConfigs().value;
    const GameServerSettings settings{.host = configs.host, .port = configs.port, .zone = configs.zone, .debug = true};
    trace("Connect :: " + settings.ToString());
    sfs->Connect(settings);
    // Publishes the client in the shared contexts, for code that does not go through this service.
    Contexts::sharedInstance().network.ReplaceConnection(sfs);
}

void LoginConnectionService::Close() {
    token.reset();
    _closed = true;
    // Cancelled before the disconnect, so that `OnConnectionLost` does not take a deliberate close
    // for an unreachable server.
    _verifying.Cancel();
    if (sfs) sfs->Disconnect();
}

bool LoginConnectionService::IsSignedInElsewhere() const { return sfs && !_closed && sfs->LostReason() == TakenOver; }

void LoginConnectionService::Reach(QObject* owner, std::function<void(bool answered)> done) {
    // Here `done` runs before `Reach` returns; otherwise it runs later, from the connection event.
    if (!_contexts) return done(false);
    const ConnectionConfigs configs = _contexts->network.connectionConfigs().value;
    // A separate client leaves the session in `sfs` untouched. The owner is its parent and may
    // delete it first; the `QPointer` is then null and the delayed delete does nothing.
    QPointer<SFSClient> client = new SFSClient;
    client->setParent(owner);
    client->on.connection.Add(client, [owner, client, done = std::move(done)](bool success) {
        // Not deleted inside its own event pump.
        FrameClock::OnNextFrame(owner, [client] { delete client; });
        done(success);
    });
    // Pumps the events of this client, and stops with it.
    FrameClock::EveryFrame(client, [client] { client->ProcessEvents(); });
    client->Connect({.host = configs.host, .port = configs.port, .zone = configs.zone});
}

void LoginConnectionService::trace(const QString& v) { Log::Error(v); }

void LoginConnectionService::OnConnection(bool success) {
    if (!success) {
        trace("Connection failed; is the server running at all?");
        return Unreachable();
    }
    trace("Connection established successfully");
    trace("API version: " + SFSClient::Version());
    trace("Connection mode is: " + SFSClient::ConnectionMode());
    // `Close` forgets the token, so a connection that completes without one ends here, with no
    // login request sent.
    if (!token) return Fail("Some thing went wrong..");

    Loading::Show("Verifying user with server..");
    sfs->Login("", "", sfs->Settings().zone, {{"token", *token}});
    // Owned by the scene, because the listeners that would cancel it end with the scene too.
    _verifying = FrameClock::AfterRealTime(Stage::Instance().scene(), VerifySeconds, [this] {
        sfs->Disconnect();
        Unreachable();
    });
}

void LoginConnectionService::OnConnectionLost(const QString& reason) {
    trace("Connection failed: " + reason);
    // A loss after the outcome of the login is only logged here; the table scene has its own
    // listeners for it.
    if (_verifying.IsPending()) Unreachable();
}

// Leaves `_verifying` running: the login is complete only when "room_joined" says where the player
// goes.
void LoginConnectionService::OnLogin(const SFSUser& user) {
    trace("Login successful");
    trace("Username is: " + user.name);
    Platform::analytics->SetUserId(user.name);
    Platform::analytics->LogLogin();
}

void LoginConnectionService::OnLoginError(int errorCode, const QString& errorMessage) {
    trace("Login failed: " + errorMessage);
    Fail(errorMessage);
    if (errorCode == OutdatedVersion && AppUpdateHandler::Instance) {
        AppUpdateHandler::Instance->ShowUpdateDialog("Install the latest version..");
    }
}

void LoginConnectionService::OnExtensionResponse(const QString& cmd, const SFSObject& params) {
    trace("OnExtensionResponse : " + cmd);
    if (cmd != "room_joined") return;
    _verifying.Cancel();
    const bool rejoined = params.GetBool("rejoined").value_or(false);
    // A seat that the player gave up waiting for is left, not taken back.
    const bool gaveUp = TableJoins::NewSession();
    // A player with `rejoined` true who had given up the seat still goes to "Dashboard", after
    // leaving the tables. Only `rejoined` without giving up leads back to a table.
    if (gaveUp || !rejoined) {
        TableJoins::LeaveTables(*sfs);
        return Scenes::Load("Dashboard");
    }
    // Set before the scene is loaded, so the table starts with the reconnect already recorded.
    GameData::ReconnectGame(params.GetBool("isPrivate").value_or(false));
    Scenes::Load(TableSceneOf(*sfs));
}

// Shared end of failed logins. A refusal stops here, while `Unreachable` goes on to raise
// `OnUnreachable`.
void LoginConnectionService::Fail(const QString& message) {
    _verifying.Cancel();
    Loading::Hide();
    Toast::ShowError(message);
}

void LoginConnectionService::Unreachable() {
    Fail(ConnectionError);
    OnUnreachable.Raise();
}

void Common::SmartFoxErrorCode::Start() {
    // The texts are set through static calls, not on one client, so they do not depend on which
    // client `Init` has made.
    SFSClient::SetErrorMessage(200, "You are a {0}, You can not play the game!!");
    SFSClient::SetErrorMessage(OutdatedVersion, "Download latest version to play the game!!");
    SFSClient::SetErrorMessage(202, "You are blocked! Please contact administrator.");
    SFSClient::SetErrorMessage(203, "Game is temporary stopped! Try after some time.");
}
