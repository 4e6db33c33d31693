#pragma once

#include <QJsonValue>
#include <QObject>
#include <functional>

#include "server/clock.h"
#include "server/identity/identities.h"
#include "server/rest/http_server.h"
#include "server/settings.h"
#include "server/store/store.h"

namespace Server {

/// What the REST calls work with. It outlives their routes.
struct Api {
    using AccountCall = Response (*)(Api& api, const Account& account, const Form& form);

    HttpServer& http;
    Store& store;
    Identities& identities;
    Clock& clock;
    const Settings& settings;
    /// Sends a player who is online the profile as it is now.
    std::function<void(AccountId)> syncProfile;
    std::function<bool(AccountId)> isOnline;
    QObject lifetime{nullptr};

    /// A handler that answers 401 unless the bearer token is a live one of an identity with an account.
    HttpServer::Handler ForAccount(AccountCall call);
    /// The same for a call that moves money: one that carries a "request_id" is done once, and a repeat of the id gets
    /// the first answer. Without one it is done each time.
    HttpServer::Handler ForAccountOnce(AccountCall call);
};

/// The envelope of every reply.
Response Envelope(int status, const QJsonValue& data, const QString& message, int httpStatus = 200);
inline Response Success(const QJsonValue& data, const QString& message = {}) { return Envelope(1, data, message); }
inline Response Failure(const QString& message) { return Envelope(0, QJsonValue::Undefined, message); }
Response Unauthorized();

/// A file of server/www.
QByteArray WebFile(const QString& name);
/// A page in the game's colours. `content` is markup.
Response Page(const QString& content, int status = 200);

void AddSignInRoutes(Api& api);
void AddLobbyRoutes(Api& api);
void AddAccountRoutes(Api& api);
void AddPaymentRoutes(Api& api);
void AddPublicRoutes(Api& api);

}  // namespace Server
