#include "server/identity/identity_api.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "server/store/store.h"

namespace Server {
namespace {

constexpr qint64 kCodeLifetime = 10 * 60 * 1000;
constexpr int kCodeTries = 5;

QJsonObject Describe(const Identity& identity) {
    QJsonObject user{{"localId", identity.id}};
    if (!identity.email.isEmpty()) user["email"] = identity.email;
    if (!identity.name.isEmpty()) user["displayName"] = identity.name;
    if (!identity.PhoneNumber().isEmpty()) user["phoneNumber"] = identity.PhoneNumber();
    QJsonArray providers;
    for (const QString& provider : identity.providers.keys()) providers << QJsonObject{{"providerId", provider}};
    if (!providers.isEmpty()) user["providerUserInfo"] = providers;
    return user;
}

}  // namespace

IdentityApi::IdentityApi(HttpServer& http, Store& store, Identities& identities, Passwords& passwords,
                         const StandInProviders& standIns, const Settings& settings)
    : _store(store), _identities(identities), _passwords(passwords), _standIns(standIns), _settings(settings) {
    const auto postWithKey = [&](const QString& path, HttpServer::Handler handler) {
        http.Post(path, [this, handler](const Request& request) {
            return request.query.Text("key") == _settings.apiKey ? handler(request) : Refusal("API_KEY_INVALID");
        });
    };

    const std::pair<QString, Response (IdentityApi::*)(const QJsonObject&)> operations[] = {
        {"signUp", &IdentityApi::SignUp},
        {"lookup", &IdentityApi::Lookup},
        {"update", &IdentityApi::Update},
        {"sendVerificationCode", &IdentityApi::SendVerificationCode},
        {"signInWithPhoneNumber", &IdentityApi::SignInWithPhoneNumber},
        {"signInWithIdp", &IdentityApi::SignInWithIdp},
        {"signInWithPassword", &IdentityApi::SignInWithPassword},
    };
    for (const auto& operation : operations) {
        postWithKey("/identitytoolkit.googleapis.com/v1/accounts:" + operation.first,
                    [this, run = operation.second](const Request& request) {
                        const QJsonDocument body = QJsonDocument::fromJson(request.body);
                        return body.isObject() ? (this->*run)(body.object()) : Refusal("INVALID_JSON");
                    });
    }

    const QString project = "/v1/projects/" + settings.projectId;
    postWithKey("/securetoken.googleapis.com/v1/token",
                [this](const Request& request) { return Refresh(request.form); });
    postWithKey("/firebaseremoteconfig.googleapis.com" + project + "/namespaces/firebase:fetch",
                [this](const Request&) { return RemoteConfig(); });
    http.Get("/emulator" + project + "/verificationCodes", [this](const Request&) { return PendingCodes(); });
}

Response IdentityApi::SignUp(const QJsonObject& body) {
    if (!body.contains("email")) return Tokens(_identities.Create(body["displayName"].toString()));

    const QString email = body["email"].toString().toLower(), password = body["password"].toString();
    if (!IsEmailAddress(email)) return Refusal("INVALID_EMAIL");
    if (password.size() < 6) return Refusal("WEAK_PASSWORD : Password should be at least 6 characters");
    if (_identities.FindByEmail(email)) return Refusal("EMAIL_EXISTS");
    return Response::Later([this, email, password](const Response::Answer& answer) {
        _passwords.Keep(password, [this, email, answer](const StoredPassword& kept) {
            // Another may have taken the address while the password was hashed.
            if (_identities.FindByEmail(email)) return answer(Refusal("EMAIL_EXISTS"));
            const QString id = _identities.Create();
            _identities.SetPassword(id, kept);
            _identities.Link(id, "password", email, email);
            answer(Tokens(id));
        });
    });
}

Response IdentityApi::Lookup(const QJsonObject& body) {
    const auto caller = Caller(body);
    return caller ? Response::Json({{"users", QJsonArray{Describe(*caller)}}}) : RefuseToken(body);
}

Response IdentityApi::Update(const QJsonObject& body) {
    const auto caller = Caller(body);
    if (!caller) return RefuseToken(body);
    for (const QJsonValue provider : body["deleteProvider"].toArray()) {
        _identities.Unlink(caller->id, provider.toString());
    }
    return Response::Json(Describe(_identities.Find(caller->id).value_or(*caller)));
}

Response IdentityApi::SendVerificationCode(const QJsonObject& body) {
    static const QRegularExpression international(R"(\A\+[0-9]{8,15}\z)");
    const QString number = body["phoneNumber"].toString();
    if (!international.match(number).hasMatch()) return Refusal("INVALID_PHONE_NUMBER : Invalid format.");

    DropSpentCodes();
    std::vector<qint64>& sent = _codesSent[number];
    if (std::ssize(sent) >= codesPerNumber) return Refusal(kTooManyCodes);
    sent.push_back(_store.now());
    // Each code is its own five guesses, so a number keeps only its newest.
    std::erase_if(_phoneCodes, [&](const PhoneCode& older) { return older.phoneNumber == number; });
    const QString code = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
    _phoneCodes.push_back({NewSecret(), number, code, _store.now() + kCodeLifetime, kCodeTries});
    if (onPhoneCode) onPhoneCode(number, code);
    return Response::Json({{"sessionInfo", _phoneCodes.back().sessionInfo}});
}

Response IdentityApi::SignInWithPhoneNumber(const QJsonObject& body) {
    DropSpentCodes();
    const auto sent = std::ranges::find(_phoneCodes, body["sessionInfo"].toString(), &PhoneCode::sessionInfo);
    if (sent == _phoneCodes.end()) return Refusal("INVALID_SESSION_INFO");
    if (!SameBytes(body["code"].toString().toUtf8(), sent->code.toUtf8())) {
        --sent->triesLeft;
        return Refusal("INVALID_CODE");
    }
    sent->triesLeft = 0;
    return Admit(body, "phone", sent->phoneNumber);
}

Response IdentityApi::SignInWithIdp(const QJsonObject& body) {
    const Form form = Form::FromUrlEncoded(body["postBody"].toString().toUtf8());
    const QString provider = form.Text("providerId");
    const auto person = _standIns.Verify(provider, form.Bytes(form.Contains("id_token") ? "id_token" : "access_token"));
    if (!person) return Refusal("INVALID_IDP_RESPONSE");
    return Admit(body, provider, person->email, person->email, person->name);
}

Response IdentityApi::SignInWithPassword(const QJsonObject& body) {
    const auto identity = _identities.FindByEmail(body["email"].toString());
    if (!identity) return Refusal("EMAIL_NOT_FOUND");
    return Response::Later(
        [this, id = identity->id, password = body["password"].toString()](const Response::Answer& answer) {
            _identities.HasPassword(id, password, [this, id, answer](Passwords::Verdict verdict) {
                answer(verdict == Passwords::Verdict::Right   ? Tokens(id)
                       : verdict == Passwords::Verdict::Wrong ? Refusal("INVALID_PASSWORD")
                                                              : Refusal(kTooManyTries));
            });
        });
}

Response IdentityApi::Refresh(const Form& form) {
    if (form.Text("grant_type") != "refresh_token") return Refusal("INVALID_GRANT_TYPE");
    const auto identity = _identities.Holder(form.Text("refresh_token"), TokenKind::Refresh);
    if (!identity) return Refusal("INVALID_REFRESH_TOKEN");
    return Response::Json({{"id_token", _identities.Issue(identity->id, TokenKind::Id)},
                           {"refresh_token", form.Text("refresh_token")},
                           {"expires_in", QString::number(_settings.tokenSeconds)},
                           {"user_id", identity->id}});
}

Response IdentityApi::RemoteConfig() const {
    if (_settings.remoteConfig.isEmpty()) return Response::Json({});
    QJsonObject entries;
    for (const auto& [key, value] : _settings.remoteConfig.asKeyValueRange()) entries[key] = value;
    return Response::Json({{"entries", entries}});
}

Response IdentityApi::PendingCodes() {
    DropSpentCodes();
    QJsonArray codes;
    for (const PhoneCode& sent : _phoneCodes) {
        codes << QJsonObject{{"code", sent.code}, {"phoneNumber", sent.phoneNumber}, {"sessionInfo", sent.sessionInfo}};
    }
    return Response::Json({{"verificationCodes", codes}});
}

std::optional<Identity> IdentityApi::Caller(const QJsonObject& body) {
    return _identities.Holder(body["idToken"].toString());
}

Response IdentityApi::RefuseToken(const QJsonObject& body) {
    return Refusal(_identities.HasExpired(body["idToken"].toString()) ? "TOKEN_EXPIRED" : "INVALID_ID_TOKEN");
}

Response IdentityApi::Admit(const QJsonObject& body, const QString& provider, const QString& subject,
                            const QString& email, const QString& name) {
    const auto owner = _identities.FindByProvider(provider, subject);
    const auto emailOwner = _identities.FindByEmail(email);
    QString id;
    if (body.contains("idToken")) {
        const auto caller = Caller(body);
        if (!caller) return RefuseToken(body);
        id = caller->id;
        if (owner && owner->id != id) {
            return provider == "phone" ? Response::Json({{"temporaryProof", NewSecret()}, {"phoneNumber", subject}})
                                       : Refusal("FEDERATED_USER_ID_ALREADY_LINKED");
        }
        if (emailOwner && emailOwner->id != id) return Refusal("EMAIL_EXISTS");
    } else if (owner) {
        return Tokens(owner->id);
    } else if (emailOwner) {
        return Response::Json({{"needConfirmation", true}, {"email", email}});
    } else {
        id = _identities.Create();
    }
    return _identities.Link(id, provider, subject, email, name) ? Tokens(id) : Refusal("INTERNAL_ERROR");
}

Response IdentityApi::Tokens(const QString& id) {
    const auto identity = _identities.Find(id);
    if (!identity) return Refusal("USER_NOT_FOUND");
    QJsonObject reply = Describe(*identity);
    reply["idToken"] = _identities.Issue(id, TokenKind::Id);
    reply["refreshToken"] = _identities.Issue(id, TokenKind::Refresh);
    reply["expiresIn"] = QString::number(_settings.tokenSeconds);
    return Response::Json(reply);
}

void IdentityApi::DropSpentCodes() {
    const qint64 now = _store.now();
    std::erase_if(_phoneCodes, [&](const PhoneCode& sent) { return !sent.triesLeft || sent.expiresAt <= now; });
    for (auto number = _codesSent.begin(); number != _codesSent.end();) {
        std::erase_if(number->second, [&](qint64 sentAt) { return sentAt <= now - kCodeWindowSeconds * 1000LL; });
        number = number->second.empty() ? _codesSent.erase(number) : std::next(number);
    }
}

}  // namespace Server
