#pragma once

#include "platform/game_server/sfs_client.h"
#include "support/driver.h"

/// A second client at a Ludo table, with no screen. It signs in to the driver's server with an account of its own.
class LudoFriend {
public:
    LudoFriend(Driver& driver, const QString& name, const QString& character = "Girl");

    void Join(const QString& code);
    void Leave();
    void Command(const QString& name, SFSObject parameters = {});
    void Say(const QString& text) { Command("send_emoji", {{"isTextEmoji", true}, {"text", text}}); }
    void Emote(const QString& id) { Command("send_emoji", {{"isTextEmoji", false}, {"emojiId", id}}); }

    QString Id() const { return _client.MySelf()->name; }
    Server::Account Account() const { return _driver.server->store.accounts.Find(_account).value(); }

    /// Rolls when it may, and moves the first token that can.
    bool plays = true;
    /// The "data" of every chat message heard.
    std::vector<SFSObject> heard;

private:
    void TakeTurn(const SFSUser& user, const QStringList& changed);

    Driver& _driver;
    Server::AccountId _account;
    QString _token;
    SFSClient _client;
};
