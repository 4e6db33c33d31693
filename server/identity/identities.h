#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "server/identity/passwords.h"
#include "server/rest/http_server.h"
#include "server/settings.h"
#include "server/store/accounts.h"

namespace Server {

/// 256 random bits as text that is safe in an address.
QString NewSecret();
/// The longest name that a person is given, in UTF-16 code units.
constexpr int kLongestName = 40;
/// A name as it is kept: without control characters or marks that show nothing, blanks made single, and cut to
/// `kLongestName` between two characters.
QString CleanName(const QString& name);
/// Whether the text may be an e-mail address: it has an "@", and no blank, control character or mark that shows
/// nothing.
bool IsEmailAddress(const QString& text);
/// How the identity calls and the stand-in providers turn a call down: with the service's name for the reason.
Response Refusal(const char* code);
/// The refusal of a password while guessing at it is slowed down.
constexpr const char* kTooManyTries = "TOO_MANY_ATTEMPTS_TRY_LATER : Too many wrong passwords. Try again later.";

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
    Identities(Store& store, const Settings& settings, Passwords& passwords)
        : _store(store), _settings(settings), _passwords(passwords) {}

    /// The new identity's id.
    QString Create(const QString& name = {});
    std::optional<Identity> Find(const QString& id);
    std::optional<Identity> FindByProvider(const QString& provider, const QString& subject);
    std::optional<Identity> FindByEmail(const QString& email);

    /// Replaces the identity's entry for that provider. The e-mail and the name only fill gaps.
    bool Link(const QString& id, const QString& provider, const QString& subject, const QString& email = {},
              const QString& name = {});
    void Unlink(const QString& id, const QString& provider);
    void SetPassword(const QString& id, const StoredPassword& password);
    /// Answers later, and slows down guessing at the identity's password.
    void HasPassword(const QString& id, const QString& password, std::function<void(Passwords::Verdict)> done);

    QString Issue(const QString& id, TokenKind kind);
    /// Nothing for a token that is unknown, of the other kind, or expired.
    std::optional<Identity> Holder(const QString& token, TokenKind kind = TokenKind::Id);
    bool HasExpired(const QString& token);
    std::optional<Account> AccountOf(const QString& idToken);

private:
    std::optional<Identity> FindSelected(const char* sql, const QVariantList& values);

    Store& _store;
    const Settings& _settings;
    Passwords& _passwords;
};

}  // namespace Server
