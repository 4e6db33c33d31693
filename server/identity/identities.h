#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "server/rest/http_server.h"
#include "server/settings.h"
#include "server/store/accounts.h"

namespace Server {

/// 256 random bits as text that is safe in an address.
QString NewSecret();
/// A salted, stretched hash, the only form in which a password is kept.
QByteArray HashPassword(const QString& password, const QByteArray& salt);
/// How the identity calls and the stand-in providers turn a call down: with the service's name for the reason.
Response Refusal(const char* code);

/// Someone who can sign in. An identity becomes a player when it gets an account.
struct Identity {
    QString id;
    QString email;
    QString name;
    /// Provider id to the provider's own id for the person; for "phone" that is the number.
    QMap<QString, QString> providers;

    bool IsGuest() const { return providers.isEmpty(); }
    QString PhoneNumber() const { return providers.value("phone"); }
};

enum class TokenKind { Id, Refresh };

/// Identities and their tokens. Tokens and passwords are stored only as hashes.
class Identities {
public:
    Identities(Store& store, const Settings& settings) : _store(store), _settings(settings) {}

    /// The new identity's id.
    QString Create(const QString& name = {});
    std::optional<Identity> Find(const QString& id);
    std::optional<Identity> FindByProvider(const QString& provider, const QString& subject);
    std::optional<Identity> FindByEmail(const QString& email);

    /// Replaces the identity's entry for that provider. The e-mail and the name only fill gaps.
    bool Link(const QString& id, const QString& provider, const QString& subject, const QString& email = {},
              const QString& name = {});
    void Unlink(const QString& id, const QString& provider);
    void SetPassword(const QString& id, const QString& password);
    bool HasPassword(const QString& id, const QString& password);

    QString Issue(const QString& id, TokenKind kind);
    /// Nothing for a token that is unknown, of the other kind, or expired.
    std::optional<Identity> Holder(const QString& token, TokenKind kind = TokenKind::Id);
    bool HasExpired(const QString& token);
    std::optional<Account> AccountOf(const QString& idToken);

private:
    std::optional<Identity> FindSelected(const char* sql, const QVariantList& values);

    Store& _store;
    const Settings& _settings;
};

}  // namespace Server
