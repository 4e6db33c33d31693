#include "server/identity/identities.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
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

Response Refusal(const char* code) {
    return Response::Json({{"error", QJsonObject{{"code", 400}, {"message", code}}}}, 400);
}

namespace {

/// What may not be in a name or an e-mail address: control characters, and the marks that show nothing of their own,
/// such as those that join, part or turn the text around them, and the tags that spell out a hidden text.
bool IsControl(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Surrogate || category == QChar::Other_Format;
}

/// Calls `take` with each character of the text. Half of a pair of surrogates is passed on as it is.
void ForEachCharacter(const QString& text, const std::function<bool(char32_t)>& take) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!take(c)) return;
    }
}

}  // namespace

QString CleanName(const QString& name) {
    QString kept;
    ForEachCharacter(name, [&](char32_t c) {
        if (QChar::isSpace(c)) {
            if (!kept.isEmpty() && !kept.endsWith(' ')) kept += ' ';
        } else if (!IsControl(c)) {
            kept += QString::fromUcs4(&c, 1);
        }
        // What lies further on cannot change where the name is cut.
        return kept.size() <= kLongestName + 2;
    });
    if (kept.size() > kLongestName) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, kept);
        characters.setPosition(kLongestName);
        if (!characters.isAtBoundary()) characters.toPreviousBoundary();
        kept.truncate(characters.position());
    }
    return kept.trimmed();
}

bool IsEmailAddress(const QString& text) {
    bool isClean = true;
    ForEachCharacter(text, [&](char32_t c) { return isClean = !QChar::isSpace(c) && !IsControl(c); });
    return isClean && text.contains('@');
}

QString NewSecret() {
    quint32 bits[8];
    QRandomGenerator::system()->fillRange(bits);
    return QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex();
}

QString Identities::Create(const QString& name) {
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    _store.database.Change("INSERT INTO identities (id, name) VALUES (?, ?)", {id, CleanName(name)});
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
        database.Change("UPDATE identities SET name = ? WHERE id = ? AND name = ''", {CleanName(name), id});
        return database.Change("INSERT INTO providers (provider, subject, identity) VALUES (?, ?, ?)",
                               {provider, subject, id});
    });
}

void Identities::Unlink(const QString& id, const QString& provider) {
    _store.database.Change("DELETE FROM providers WHERE identity = ? AND provider = ?", {id, provider});
}

void Identities::SetPassword(const QString& id, const StoredPassword& password) {
    _store.database.Change("UPDATE identities SET salt = ?, password_hash = ? WHERE id = ?",
                           {password.salt, password.hash, id});
}

void Identities::HasPassword(const QString& id, const QString& password, std::function<void(Passwords::Verdict)> done) {
    const auto row = _store.database.First(
        "SELECT salt, password_hash FROM identities JOIN providers ON identity = id"
        " WHERE id = ? AND provider = 'password'",
        {id});
    if (!row) return done(Passwords::Verdict::Wrong);
    _passwords.Check("identity " + id, password, {row->at(0).toByteArray(), row->at(1).toByteArray()}, std::move(done));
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
