#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <memory>

#include "engine/event.h"
#include "platform/http.h"

namespace ProviderId {
inline const QString Facebook = "facebook.com";
inline const QString Google = "google.com";
inline const QString Apple = "apple.com";
inline const QString Phone = "phone";
}  // namespace ProviderId

struct IdentityUser {
    QString userId;
    QString displayName;
    QString email;
    QString phoneNumber;
    QStringList providerIds;

    bool IsAnonymous() const { return providerIds.isEmpty(); }
};

/// A proof of identity, as the operation that takes it and its body.
struct Credential {
    static Credential Anonymous(const QString& displayName = {});
    static Credential Phone(const QString& verificationId, const QString& code);
    static Credential Password(const QString& email, const QString& password);
    /// Empty arguments are left out.
    static Credential OAuth(const QString& providerId, const QString& idToken, const QString& accessToken,
                            const QString& rawNonce = {});

    QString operation;
    QJsonObject body;
};

struct AuthResult {
    enum class Outcome { Completed, Failed, Cancelled };

    Outcome outcome = Outcome::Completed;
    /// The service's name for a refusal, such as INVALID_CODE; empty when the service did not answer.
    QString errorCode;
    QString error;

    bool Succeeded() const { return outcome == Outcome::Completed; }
};

/// Where the signed-in user is kept between runs. The text holds a refresh token; an empty one means no user.
struct SessionStore {
    std::function<QString()> load;
    std::function<void(const QString&)> save;
};

/// A client of Firebase Authentication's REST interface, at the addresses in the settings. Callbacks run later than
/// their calls. An operation that is under way when the user signs out ends as cancelled.
class IdentityClient {
public:
    using Done = std::function<void(const AuthResult&)>;
    using TokenCallback = std::function<void(const QString&)>;

    /// Restores the stored user at once, without the network.
    explicit IdentityClient(SessionStore store = {});

    /// Each sign-in gives a new object; linking and unlinking change it in place.
    std::shared_ptr<const IdentityUser> CurrentUser() const { return _user; }

    void SignIn(const Credential& credential, Done done);
    void Link(const Credential& credential, Done done);
    void Unlink(const QString& providerId, Done done);
    void SendVerificationCode(QString phoneNumber, std::function<void(const AuthResult&, const QString& id)> done);
    void SignOut();

    /// Gives the identity token, or an empty text when none can be had. Callers are answered in the order they asked.
    void Token(QObject* owner, bool forceRefresh, TokenCallback done);

    Event<> StateChanged;
    Event<const QString&> TokenChanged;

private:
    struct Tokens {
        QString idToken;
        QString refreshToken;
        double lifetime = 0;
        double issuedAt = 0;
        QDateTime issuedOn;

        static Tokens Issued(const QJsonValue& idToken, const QJsonValue& refreshToken, const QJsonValue& expiresIn);
        double SecondsLeft() const;
        bool IsDue() const;
    };
    struct Waiter {
        QPointer<QObject> owner;
        bool forceRefresh;
        TokenCallback done;
    };
    using Step = std::function<void(const QJsonObject&)>;

    Http::Callback Continue(Step next, Done failed);
    void Call(const QString& operation, const QJsonObject& body, Step next, Done failed);
    void Authenticate(const Credential& credential, bool isLink, Done done);
    void WithToken(const Done& failed, TokenCallback next);
    void Refresh();
    void AnswerWaiters(bool refreshed);
    void Adopt(const Tokens& tokens);
    void Save();

    SessionStore _store;
    std::shared_ptr<IdentityUser> _user;
    Tokens _tokens;
    std::vector<Waiter> _waiters;
    bool _refreshing = false;
    /// Counts the changes of user, so that a late reply is not taken for the next one's.
    int _session = 0;
    QObject _lifetime;
};
