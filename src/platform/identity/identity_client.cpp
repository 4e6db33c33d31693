#include "platform/identity/identity_client.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "engine/frame_clock.h"
#include "platform/json.h"
#include "platform/settings.h"

namespace {

constexpr double RefreshMargin = 300;
constexpr double RefreshCheckInterval = 10;

/// Refusals after which a refresh token will never work again.
const QStringList FinalRefusals{"INVALID_REFRESH_TOKEN", "USER_DISABLED", "USER_NOT_FOUND", "TOKEN_EXPIRED"};

Http::Request RequestTo(const QString& baseSetting, const QString& path) {
    const QString base = Settings::Text(baseSetting);
    return {.url = base + path + "?key=" + QUrl::toPercentEncoding(Settings::Text("identity.apiKey")),
            .stayWithin = base};
}

AuthResult Failure(const QString& error) { return {AuthResult::Outcome::Failed, {}, error}; }
AuthResult Unreadable() { return Failure("The server's reply could not be read"); }

AuthResult Refusal(const QString& message) {
    return {AuthResult::Outcome::Failed, message.section(':', 0, 0).trimmed(), message};
}

/// Some conflicts are answered with a success status and no token.
AuthResult WithoutToken(const QJsonObject& reply) {
    if (reply["errorMessage"].isString()) return Refusal(reply["errorMessage"].toString());
    if (reply.contains("temporaryProof") || reply.contains("needConfirmation")) return Refusal("CREDENTIAL_IN_USE");
    return Unreadable();
}

QStringList ProviderIds(const QJsonValue& account) {
    QStringList ids;
    for (const QJsonValue provider : account["providerUserInfo"].toArray()) ids << provider["providerId"].toString();
    return ids;
}

/// An account as the service gives it, which is also how it is stored.
IdentityUser ReadUser(const QJsonValue& account) {
    return {account["localId"].toString(), account["displayName"].toString(), account["email"].toString(),
            account["phoneNumber"].toString(), ProviderIds(account)};
}

QJsonObject WriteUser(const IdentityUser& user) {
    QJsonArray providers;
    for (const QString& id : user.providerIds) providers.append(QJsonObject{{"providerId", id}});
    return {{"localId", user.userId},
            {"displayName", user.displayName},
            {"email", user.email},
            {"phoneNumber", user.phoneNumber},
            {"providerUserInfo", providers}};
}

}  // namespace

Credential Credential::Anonymous(const QString& displayName) {
    Credential credential{"signUp", {{"returnSecureToken", true}}};
    if (!displayName.isEmpty()) credential.body["displayName"] = displayName;
    return credential;
}

Credential Credential::Phone(const QString& verificationId, const QString& code) {
    return {"signInWithPhoneNumber", {{"sessionInfo", verificationId}, {"code", code}}};
}

Credential Credential::Password(const QString& email, const QString& password) {
    return {"signInWithPassword", {{"email", email}, {"password", password}, {"returnSecureToken", true}}};
}

Credential Credential::OAuth(const QString& providerId, const QString& idToken, const QString& accessToken,
                             const QString& rawNonce) {
    Http::Form form{
        {"providerId", providerId}, {"id_token", idToken}, {"access_token", accessToken}, {"nonce", rawNonce}};
    form.removeIf([](const Http::Field& field) { return field.content.isEmpty(); });
    return {"signInWithIdp",
            {{"requestUri", "http://localhost"},
             {"postBody", QString(Http::UrlEncode(form))},
             {"returnSecureToken", true}}};
}

IdentityClient::Tokens IdentityClient::Tokens::Issued(const QJsonValue& idToken, const QJsonValue& refreshToken,
                                                      const QJsonValue& expiresIn) {
    return {idToken.toString(), refreshToken.toString(), expiresIn.toVariant().toDouble(), FrameClock::RealTime(),
            QDateTime::currentDateTimeUtc()};
}

double IdentityClient::Tokens::SecondsLeft() const {
    // The frame clock stands still while the device sleeps, and the wall clock can be set back.
    return lifetime -
           std::max<double>(FrameClock::RealTime() - issuedAt, issuedOn.secsTo(QDateTime::currentDateTimeUtc()));
}

bool IdentityClient::Tokens::IsDue() const { return SecondsLeft() <= std::min(RefreshMargin, lifetime / 2); }

IdentityClient::IdentityClient(SessionStore store) : _store(std::move(store)) {
    const QJsonValue stored = Json::Document(_store.load ? QByteArray::fromBase64(_store.load().toLatin1()) : "");
    _tokens.refreshToken = stored["refreshToken"].toString();
    if (!_tokens.refreshToken.isEmpty()) _user = std::make_shared<IdentityUser>(ReadUser(stored));

    FrameClock::EveryRealTime(&_lifetime, RefreshCheckInterval, [this] {
        if (!_tokens.idToken.isEmpty() && _tokens.IsDue()) Refresh();
    });
}

void IdentityClient::Save() {
    if (!_store.save) return;
    if (!_user) return _store.save({});
    QJsonObject stored = WriteUser(*_user);
    stored.insert("refreshToken", _tokens.refreshToken);
    _store.save(QJsonDocument(stored).toJson(QJsonDocument::Compact).toBase64());
}

void IdentityClient::Adopt(const Tokens& tokens) {
    _tokens = tokens;
    Save();
    TokenChanged.Raise(tokens.idToken);
}

Http::Callback IdentityClient::Continue(Step next, Done failed) {
    return [=, this, session = _session](const Http::Response& response) {
        const QJsonValue reply = Json::Document(response.body);
        const QString refusal = reply["error"]["message"].toString();
        if (session != _session) return failed({AuthResult::Outcome::Cancelled});
        if (!response.Succeeded()) return failed(refusal.isEmpty() ? Failure(response.error) : Refusal(refusal));
        reply.isObject() ? next(reply.toObject()) : failed(Unreadable());
    };
}

void IdentityClient::Call(const QString& operation, const QJsonObject& body, Step next, Done failed) {
    Http::PostJson(&_lifetime, RequestTo("identity.url", "/v1/accounts:" + operation), body,
                   Continue(std::move(next), std::move(failed)));
}

void IdentityClient::Authenticate(const Credential& credential, bool isLink, Done done) {
    const auto finish = [=, this](const Tokens& tokens, const QJsonObject& lookup) {
        const IdentityUser user = ReadUser(lookup["users"][0]);
        if (user.userId.isEmpty()) return done(Unreadable());
        if (isLink) {
            *_user = user;
            Adopt(tokens);
        } else {
            ++_session;
            _tokens = {};
            AnswerWaiters(false);
            _user = std::make_shared<IdentityUser>(user);
            _tokens = tokens;
            Save();
            StateChanged.Raise();
        }
        done({});
    };
    const auto lookUp = [=, this](const QJsonObject& reply) {
        const auto tokens = Tokens::Issued(reply["idToken"], reply["refreshToken"], reply["expiresIn"]);
        if (tokens.idToken.isEmpty() || tokens.refreshToken.isEmpty()) return done(WithoutToken(reply));
        Call("lookup", {{"idToken", tokens.idToken}}, std::bind_front(finish, tokens), done);
    };
    Call(credential.operation, credential.body, lookUp, done);
}

void IdentityClient::SignIn(const Credential& credential, Done done) {
    Authenticate(credential, false, std::move(done));
}

void IdentityClient::WithToken(const Done& failed, TokenCallback next) {
    Token(&_lifetime, false, [=, this, session = _session](const QString& token) {
        if (session != _session) return failed({AuthResult::Outcome::Cancelled});
        token.isEmpty() ? failed(Failure("No identity token")) : next(token);
    });
}

void IdentityClient::Link(const Credential& credential, Done done) {
    WithToken(done, [=, this](const QString& token) {
        Credential link = credential;
        link.body.insert("idToken", token);
        Authenticate(link, true, done);
    });
}

void IdentityClient::Unlink(const QString& providerId, Done done) {
    const auto finish = [=, this](const QJsonObject& account) {
        _user->providerIds = ProviderIds(account);
        if (providerId == ProviderId::Phone) _user->phoneNumber.clear();
        Save();
        done({});
    };
    WithToken(done, [=, this](const QString& token) {
        Call("update", {{"idToken", token}, {"deleteProvider", QJsonArray{providerId}}}, finish, done);
    });
}

void IdentityClient::SendVerificationCode(QString phoneNumber,
                                          std::function<void(const AuthResult&, const QString&)> done) {
    const auto sent = [done](const QJsonObject& reply) {
        const QString id = reply["sessionInfo"].toString();
        done(id.isEmpty() ? Unreadable() : AuthResult(), id);
    };
    // The service takes the same number with and without blanks for two accounts.
    Call("sendVerificationCode", {{"phoneNumber", phoneNumber.simplified().remove(' ')}}, sent,
         [done](const AuthResult& result) { done(result, {}); });
}

void IdentityClient::SignOut() {
    if (!_user) return;
    ++_session;
    _user.reset();
    _tokens = {};
    Save();
    AnswerWaiters(false);
    StateChanged.Raise();
}

void IdentityClient::Token(QObject* owner, bool forceRefresh, TokenCallback done) {
    _waiters.push_back({owner, forceRefresh, std::move(done)});
    if (_user && (forceRefresh || _tokens.SecondsLeft() < RefreshCheckInterval)) {
        Refresh();
    } else if (_waiters.size() == 1) {
        // A refresh in the background holds nobody up while the present token is good.
        FrameClock::OnNextFrame(owner, std::bind_front(std::move(_waiters.back().done), _tokens.idToken));
        _waiters.clear();
    }
}

void IdentityClient::Refresh() {
    if (std::exchange(_refreshing, true)) return;
    const auto failed = [this](const AuthResult& result) {
        if (result.outcome == AuthResult::Outcome::Cancelled) return;
        FinalRefusals.contains(result.errorCode) ? SignOut() : AnswerWaiters(false);
    };
    const auto refreshed = [this](const QJsonObject& reply) {
        const auto tokens = Tokens::Issued(reply["id_token"], reply["refresh_token"], reply["expires_in"]);
        const bool complete = !tokens.idToken.isEmpty() && !tokens.refreshToken.isEmpty();
        if (complete) Adopt(tokens);
        AnswerWaiters(complete);
    };
    Http::PostForm(&_lifetime, RequestTo("identity.tokenUrl", "/v1/token"),
                   {{"grant_type", "refresh_token"}, {"refresh_token", _tokens.refreshToken}},
                   Continue(refreshed, failed));
}

void IdentityClient::AnswerWaiters(bool refreshed) {
    _refreshing = false;
    for (Waiter& waiter : std::exchange(_waiters, {})) {
        const bool usable = refreshed || (!waiter.forceRefresh && _tokens.SecondsLeft() > 0);
        if (!waiter.owner) continue;
        FrameClock::OnNextFrame(waiter.owner, std::bind_front(std::move(waiter.done), usable ? _tokens.idToken : ""));
    }
}
