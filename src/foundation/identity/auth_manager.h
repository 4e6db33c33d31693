#pragma once

#include <optional>

#include "engine/event.h"
#include "foundation/helpers/singleton.h"
#include "platform/identity/identity_client.h"

/// The identity service: signs the player in through a provider, links further providers, and hands out the identity
/// token that the servers ask for.
class AuthManager : public Singleton<AuthManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr unsigned PhoneAuthTimeoutMs = 60000;

    /// Raised when a new user is signed in, and whenever "Login" has loaded, with or without a user.
    static inline Event<> OnAuthStateChangedEvent;
    static inline Event<> OnAccountLinkFailEvent;
    /// Raised when the user has gone, so that whatever still speaks for them can end.
    static inline Event<> OnSignedOut;

    const IdentityUser* CurrentUser() const { return _user.get(); }
    bool IsGuest() const { return _user && _user->IsAnonymous(); }
    bool HasFacebookProvider() const { return _user && _user->providerIds.contains(ProviderId::Facebook); }
    bool HasAppleProvider() const { return _user && _user->providerIds.contains(ProviderId::Apple); }
    /// The national number, without the country prefix.
    QString Mobile() const { return _user ? _user->phoneNumber.trimmed().right(10) : QString(); }
    QString Email() const { return _user ? _user->email : QString(); }

    /// Answers in a later frame, in the order of asking, with an empty text when there is no token to be had.
    void TokenAsync(QObject* owner, bool forceRefresh, std::function<void(const QString&)> token);
    /// Sends the token, and each one that replaces it, with every REST call until the user goes.
    void AuthorizeRestCalls(const QString& token);

    void LoginWithGuest(const QString& guestName);
    void LoginWithFacebook();
    void LoginWithGoogle();
    void LoginWithApple();
    void SigninWithEmailAsync();
    void VerifyPhoneNumber(const QString& phoneNumber, bool isLinkAccount);
    void VerifyReceivedPhoneCode(const QString& receivedCode);
    /// Also drops the REST header, empties `ProfileData` and closes the game-server connection.
    void SignOut();

    void LinkFacebook();
    void LinkWithApple();
    void UnlinkAccount(const QString& providerId);
    void ConfirmLinkConflict();
    void HandleDeleteUser();

    static QString GenerateNonce(int length);
    static QString HashNonce(const QString& rawNonce);

    static inline const QStringList facebookPermissions{"public_profile", "email"};

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetUpProviders();
    void InitializeAuth();
    void AuthStateChanged();
    bool IsReady();

    void GetFacebookCredentials();
    void GetAppleCredentials();
    void UseCredential(const Credential& credential);
    void LinkKeptCredential();
    IdentityClient::Done Completion(const QString& operation, std::function<void()> succeeded = {});

    std::unique_ptr<IdentityClient> _auth;
    std::shared_ptr<const IdentityUser> _user;
    /// Signs in with a conflicting credential while the player stays signed in.
    std::unique_ptr<IdentityClient> _otherAuth;
    bool _isLinkAccount = false;
    std::optional<Credential> _cred;
    QString _guestName;
    QString _phoneAuthVerificationId;
    std::unique_ptr<QObject> _smsListener;
    bool _restAuthorized = false;
};
