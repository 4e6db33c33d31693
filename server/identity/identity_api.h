#pragma once

#include <QJsonObject>
#include <functional>
#include <map>
#include <vector>

#include "server/identity/identities.h"
#include "server/identity/stand_in_providers.h"
#include "server/rest/http_server.h"

namespace Server {

/// The identity service's calls, token refresh and remote configuration. A provider's credential is taken only when
/// it is an assertion of the stand-in providers.
class IdentityApi {
public:
    IdentityApi(HttpServer& http, Store& store, Identities& identities, Passwords& passwords,
                const StandInProviders& standIns, const Settings& settings);

    /// Codes that one number is sent in `kCodeWindowSeconds`. Only the newest of them can be used.
    static constexpr int kCodesPerNumber = 5;
    static constexpr int kCodeWindowSeconds = 10 * 60;
    static constexpr const char* kTooManyCodes =
        "TOO_MANY_ATTEMPTS_TRY_LATER : Too many codes were sent to this number. Try again later.";

    /// Read at each code sent.
    int codesPerNumber = kCodesPerNumber;
    /// Stands in for the text message.
    std::function<void(const QString& phoneNumber, const QString& code)> onPhoneCode;

private:
    struct PhoneCode {
        QString sessionInfo;
        QString phoneNumber;
        QString code;
        qint64 expiresAt;
        int triesLeft;
    };

    Response SignUp(const QJsonObject& body);
    Response Lookup(const QJsonObject& body);
    Response Update(const QJsonObject& body);
    Response SendVerificationCode(const QJsonObject& body);
    Response SignInWithPhoneNumber(const QJsonObject& body);
    Response SignInWithIdp(const QJsonObject& body);
    Response SignInWithPassword(const QJsonObject& body);
    Response Refresh(const Form& form);
    Response RemoteConfig() const;
    Response PendingCodes();

    /// The holder of the body's "idToken".
    std::optional<Identity> Caller(const QJsonObject& body);
    Response RefuseToken(const QJsonObject& body);
    /// Links the provider to the caller, or else signs its owner in, who is made at first sight.
    Response Admit(const QJsonObject& body, const QString& provider, const QString& subject, const QString& email = {},
                   const QString& name = {});
    Response Tokens(const QString& id);
    void DropSpentCodes();

    Store& _store;
    Identities& _identities;
    Passwords& _passwords;
    const StandInProviders& _standIns;
    const Settings& _settings;
    std::vector<PhoneCode> _phoneCodes;
    /// When each number was last sent its codes, oldest first.
    std::map<QString, std::vector<qint64>> _codesSent;
};

}  // namespace Server
