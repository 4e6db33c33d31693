#include "server/identity/identities.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QUuid>

#include "server/store/store.h"

namespace Server {
namespace {

constexpr qint64 kDay = 24 * 60 * 60 * 1000;
constexpr qint64 kRefreshLifetime = 365 * kDay;

QByteArray TokenHash(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace

QByteArray HashPassword(const QString& password, const QByteArray& salt) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 100000, 32);
}

Response Refusal(const char* code) {
    return Response::Json({{"error", QJsonObject{{"code", 400}, {"message", code}}}}, 400);
}

QString NewSecret() {
    quint32 bits[8];
    QRandomGenerator::system()->fillRange(bits);
    return QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex();
}

QString Identities::Create(const QString& name) {
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    _store.database.Change("INSERT INTO identities (id, name) VALUES (?, ?)", {id, name});
    return id;
}

std::optional<Identity> Identities::Find(const QString& id) {
    const auto row = _store.database.First("SELECT email, name FROM identities WHERE id = ?", {id});
    if (!row) return {};
    Identity identity{id, row->at(0).toString(), row->at(1).toString()};
    for (const auto& link : _store.database.Rows("SELECT provider, subject FROM providers WHERE identity = ?", {id})) {
        identity.providers[link[0].toString()] = link[1].toString();
    }
    return identity;
}

std::optional<Identity> Identities::FindSelected(const char* sql, const QVariantList& values) {
    const auto row = _store.database.First(sql, values);
    return row ? Find(row->front().toString()) : std::nullopt;
}

std::optional<Identity> Identities::FindByProvider(const QString& provider, const QString& subject) {
    return FindSelected("SELECT identity FROM providers WHERE provider = ? AND subject = ?", {provider, subject});
}

std::optional<Identity> Identities::FindByEmail(const QString& email) {
    return FindSelected("SELECT id FROM identities WHERE email = ? AND email != ''", {email.toLower()});
}

bool Identities::Link(const QString& id, const QString& provider, const QString& subject, const QString& email,
                      const QString& name) {
    Database& database = _store.database;
    return database.Transact([&] {
        Unlink(id, provider);
        database.Change("UPDATE identities SET email = ? WHERE id = ? AND email = ''", {email.toLower(), id});
        database.Change("UPDATE identities SET name = ? WHERE id = ? AND name = ''", {name, id});
        return database.Change("INSERT INTO providers (provider, subject, identity) VALUES (?, ?, ?)",
                               {provider, subject, id});
    });
}

void Identities::Unlink(const QString& id, const QString& provider) {
    _store.database.Change("DELETE FROM providers WHERE identity = ? AND provider = ?", {id, provider});
}

void Identities::SetPassword(const QString& id, const QString& password) {
    const QByteArray salt = NewSecret().toUtf8();
    _store.database.Change("UPDATE identities SET salt = ?, password_hash = ? WHERE id = ?",
                           {salt, HashPassword(password, salt), id});
}

bool Identities::HasPassword(const QString& id, const QString& password) {
    const auto row = _store.database.First(
        "SELECT salt, password_hash FROM identities JOIN providers ON identity = id"
        " WHERE id = ? AND provider = 'password'",
        {id});
    return row && HashPassword(password, row->at(0).toByteArray()) == row->at(1).toByteArray();
}

QString Identities::Issue(const QString& id, TokenKind kind) {
    const QString token = NewSecret();
    const qint64 now = _store.now();
    const qint64 lifetime = kind == TokenKind::Refresh ? kRefreshLifetime : _settings.tokenSeconds * qint64(1000);
    _store.database.Change("DELETE FROM tokens WHERE expires_at < ?", {now - kDay});
    _store.database.Change("INSERT INTO tokens (hash, refresh, identity, expires_at) VALUES (?, ?, ?, ?)",
                           {TokenHash(token), int(kind), id, now + lifetime});
    return token;
}

std::optional<Identity> Identities::Holder(const QString& token, TokenKind kind) {
    return FindSelected("SELECT identity FROM tokens WHERE hash = ? AND refresh = ? AND expires_at > ?",
                        {TokenHash(token), int(kind), _store.now()});
}

bool Identities::HasExpired(const QString& token) {
    return _store.database.Number("SELECT expires_at <= ? FROM tokens WHERE hash = ?",
                                  {_store.now(), TokenHash(token)});
}

std::optional<Account> Identities::AccountOf(const QString& idToken) {
    const auto identity = Holder(idToken);
    return identity ? _store.accounts.FindByIdentity(identity->id) : std::nullopt;
}

}  // namespace Server
