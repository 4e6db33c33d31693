/*
 * Runs an extra client that plays by itself on the driver's server. The constructor creates an
 * identity and an account, hooks the client's events and connects; from there the events lead from
 * login to room to turn, and TakeTurn answers updates of the client's own variables. Events are
 * processed from the frame clock, so the friend moves on as frames pass.
 */
#include "support/ludo_friend.h"

#include "engine/frame_clock.h"

LudoFriend::LudoFriend(Driver& driver, const QString& name, const QString& character) : _driver(driver) {
    Server::LocalServer& server = *driver.server;
    const QString identity = server.identities.Create(name);
    _account = server.store.accounts.Create({name, server.settings.startingWallets, identity});
    _token = server.identities.Issue(identity, Server::TokenKind::Id);

    _client.on.connection.Add(&_client, [this](bool) { _client.Login("", "", "Zerinth", {{"token", _token}}); });
    _client.on.roomJoin.Add(&_client, [this, character](const SFSRoom& room) {
        // The room joined first need not be a game, so the character is sent on entering a table,
        // and Join waits for it to appear.
        if (room.isGame) _client.SetUserVariables({{"characterName", character}});
    });
    _client.on.userVariablesUpdate.Add(&_client, std::bind_front(&LudoFriend::TakeTurn, this));
    _client.on.extensionResponse.Add(&_client, [this](const QString& command, const SFSObject& parameters) {
        if (command == "send_emoji") heard.push_back(*parameters.GetObject("data"));
    });
    FrameClock::EveryFrame(&_client, [this] { _client.ProcessEvents(); });
    // Connecting comes last, since the handlers above must be in place before the first event.
    _client.Connect({"127.0.0.1", server.settings.gamePort, "Zerinth"});
    driver.WaitFor([this] { return _client.LastJoinedRoom() != nullptr; });
}

void LudoFriend::Join(const QString& code) {
    _client.SendExtension("req::join::private", {{"boot_amount", 0}, {"private_code", code}});
    _driver.WaitFor([this] { return _client.MySelf()->variables.Contains("characterName"); });
}

void LudoFriend::Leave() { _client.LeaveRoom(*_client.LastJoinedRoom()); }

void LudoFriend::Command(const QString& name, SFSObject parameters) {
    _client.SendExtension("control." + name, parameters.Put("token", _token), _client.LastJoinedRoom());
}

void LudoFriend::TakeTurn(const SFSUser& user, const QStringList& changed) {
    // A flag counts only when this update names it, so an unrelated change during a turn does not
    // send the command again.
    const auto became = [&](const char* flag) { return changed.contains(flag) && user.variables.Get(flag) == true; };
    if (!plays || !user.isItMe) return;
    if (became("enableRoll")) return Command("roll_dice");
    if (!became("moveToken")) return;
    for (const SFSValue& token : *user.variables.Get("tokens").AsArray()) {
        const SFSObject& fields = *token.AsObject();
        if (fields.Get("hint") == true) return Command("move_token", {{"token_number", fields.Get("id")}});
    }
}
