#include "server/identity/stand_in_providers.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

#include "server/store/store.h"

namespace Server {
namespace {

constexpr qint64 kAssertionSeconds = 5 * 60;
constexpr int kShortestPassword = 6;
const QString kIssuer = "zerinth-stand-in";

bool IsProvider(const QString& provider) {
    return QStringList{"google.com", "facebook.com", "apple.com"}.contains(provider);
}

QByteArray Encode(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<QByteArray> Decode(const QByteArray& text) {
    auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(*decoded) : std::nullopt;
}

QString EmailOf(const QJsonObject& body) { return body["email"].toString().trimmed().toLower(); }

}  // namespace

StandInProviders::StandInProviders(HttpServer& http, Store& store, Passwords& passwords)
    : _store(store), _passwords(passwords), _key(NewSecret().toUtf8()) {
    const std::pair<QString, Response (StandInProviders::*)(const QJsonObject&)> operations[] = {
        {"lookup", &StandInProviders::Lookup},
        {"signIn", &StandInProviders::SignIn},
    };
    for (const auto& [name, run] : operations) {
        http.Post("/stand-in/v1/accounts:" + name, [this, run](const Request& request) {
            const QJsonDocument body = QJsonDocument::fromJson(request.body);
            if (!body.isObject()) return Refusal("INVALID_JSON");
            return IsProvider(body["providerId"].toString()) ? (this->*run)(body.object())
                                                             : Refusal("INVALID_PROVIDER_ID");
        });
    }
}

Response StandInProviders::Lookup(const QJsonObject& body) {
    const bool registered =
        _store.database.Number("SELECT COUNT(*) FROM stand_in_accounts WHERE provider = ? AND email = ?",
                               {body["providerId"].toString(), EmailOf(body)});
    return Response::Json({{"registered", registered}});
}

Response StandInProviders::SignIn(const QJsonObject& body) {
    const QString provider = body["providerId"].toString(), email = EmailOf(body);
    const QString password = body["password"].toString();
    if (!IsEmailAddress(email)) return Refusal("INVALID_EMAIL");
    const Person person{email, CleanName(body["name"].toString())};

    Database& database = _store.database;
    if (body["newAccount"].toBool()) {
        if (password.size() < kShortestPassword) return Refusal("WEAK_PASSWORD");
        if (database.Number("SELECT COUNT(*) FROM stand_in_accounts WHERE provider = ? AND email = ?",
                            {provider, email})) {
            return Refusal("EMAIL_EXISTS");
        }
        // A link of the days before these accounts kept passwords was made on the client's word alone, so that
        // nobody can be told from the person who made it.
        if (database.Number("SELECT COUNT(*) FROM providers WHERE provider = ? AND subject = ?", {provider, email})) {
            return Refusal("FEDERATED_USER_ID_ALREADY_LINKED");
        }
        return Response::Later([this, provider, person, password](const Response::Answer& answer) {
            _passwords.Keep(password, [this, provider, person, answer](const StoredPassword& kept) {
                const bool isNew = _store.database.Change(
                    "INSERT OR IGNORE INTO stand_in_accounts (provider, email, salt, password_hash)"
                    " VALUES (?, ?, ?, ?)",
                    {provider, person.email, kept.salt, kept.hash});
                answer(isNew ? Assertion(provider, person) : Refusal("EMAIL_EXISTS"));
            });
        });
    }
    const auto row = database.First(
        "SELECT salt, password_hash FROM stand_in_accounts WHERE provider = ? AND email = ?", {provider, email});
    if (!row) return Refusal("EMAIL_NOT_FOUND");
    const StoredPassword stored{row->at(0).toByteArray(), row->at(1).toByteArray()};
    return Response::Later([this, provider, person, password, stored](const Response::Answer& answer) {
        _passwords.Check(provider + ' ' + person.email, password, stored,
                         [this, provider, person, answer](Passwords::Verdict verdict) {
                             answer(verdict == Passwords::Verdict::Right   ? Assertion(provider, person)
                                    : verdict == Passwords::Verdict::Wrong ? Refusal("INVALID_PASSWORD")
                                                                           : Refusal(kTooManyTries));
                         });
    });
}

Response StandInProviders::Assertion(const QString& provider, const Person& person) const {
    return Response::Json(
        {{"assertion", QString(Assert(provider, person))}, {"expiresIn", QString::number(kAssertionSeconds)}});
}

QByteArray StandInProviders::Signature(const QByteArray& content) const {
    return QMessageAuthenticationCode::hash(content, _key, QCryptographicHash::Sha256);
}

// Shaped as a signed JSON web token, as a provider's identity token is.
QByteArray StandInProviders::Assert(const QString& provider, const Person& person) const {
    const qint64 now = _store.now() / 1000;
    const QJsonObject claims{
        {"iss", kIssuer},      {"aud", provider}, {"sub", person.email},           {"email", person.email},
        {"name", person.name}, {"iat", now},      {"exp", now + kAssertionSeconds}};
    const QByteArray content =
        Encode(R"({"alg":"HS256","typ":"JWT"})") + '.' + Encode(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    return content + '.' + Encode(Signature(content));
}

std::optional<StandInProviders::Person> StandInProviders::Verify(const QString& provider,
                                                                 const QByteArray& assertion) const {
    const QList<QByteArray> pieces = assertion.split('.');
    if (pieces.size() != 3) return {};
    const auto signature = Decode(pieces[2]);
    if (!signature || !SameBytes(*signature, Signature(pieces[0] + '.' + pieces[1]))) return {};

    const QJsonObject claims = QJsonDocument::fromJson(Decode(pieces[1]).value_or("")).object();
    const bool isFresh = claims["exp"].toInteger() * 1000 > _store.now();
    if (claims["iss"] != kIssuer || claims["aud"] != provider || !IsProvider(provider) || !isFresh) return {};
    return Person{claims["email"].toString(), claims["name"].toString()};
}

}  // namespace Server
