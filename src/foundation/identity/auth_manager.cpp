/*
 * Signs players in as guest or by e-mail, Facebook, Google, Apple or phone, and links further
 * accounts to the current user. Each road sets _isLinkAccount, obtains a credential and hands it
 * to UseCredential, which signs in or links according to that flag. Completion reports how the
 * request ended, while a change of user arrives separately in AuthStateChanged, which updates
 * _user and clears what belonged to the previous one. The identity client is created once Firebase
 * is available, so UseCredential checks for it first.
 */
#include "foundation/identity/auth_manager.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <stdexcept>

#include "engine/log.h"
#include "engine/stage.h"
#include "foundation/identity/initialize_firebase.h"
#include "foundation/identity/sms_verification.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_defaults.h"
#include "foundation/profile/player_prefs_x.h"
#include "foundation/profile/profile_data.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/rest_client.h"
#include "platform/settings.h"

namespace {

const QString SessionKey = "identity_session";
const QString SignInOperation = "Sign-in";

SessionStore ScrambledStore() {
    const auto load = [] {
        QString session;
        Vesk::PlayerPrefsX::GetString(SessionKey, session);
        return session;
    };
    const auto save = [](const QString& session) {
        // An empty session means there is nothing to restore, so the key is deleted rather than
        // stored empty.
        session.isEmpty() ? Preferences::DeleteKey(SessionKey) : Vesk::PlayerPrefsX::SetString(SessionKey, session);
    };
    return {load, save};
}

// Takes down the overlay that the caller put up before the message shows; otherwise the player
// would stay blocked behind it.
void Fail(const QString& message) {
    Loading::Hide();
    Toast::ShowError(message);
}

}  // namespace

void AuthManager::OnAwake() {
    // WakeBeside calls OnAwake on a duplicate too. Without this check the duplicate would also
    // subscribe to scene loads and set up the providers a second time.
    if (Instance() != this) return;
    Scenes::OnLoaded.Add(this, [](const QString& scene) {
        // Raised on every load of this scene, whether or not a user is signed in, so listeners
        // must look at the user themselves.
        if (scene == "Login") OnAuthStateChangedEvent.Raise();
    });
    // An exception from a provider's setup is logged and goes no further, so the other ways to
    // sign in can still start.
    try {
        SetUpProviders();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void AuthManager::SetUpProviders() {
    // Serves both as a direct call and as the callback of Initialize, which is why it tests for
    // initialization again.
    const auto activate = [] {
        Platform::facebook->IsInitialized() ? Platform::facebook->ActivateApp()
                                            : Log::Error("Failed to Initialize the Facebook SDK");
    };
    if (Platform::facebook->IsInitialized()) {
        activate();
    } else {
        // Game time stands still while the provider's own screen is shown and runs again when it
        // closes.
        Platform::facebook->Initialize(this, activate, [](bool shown) { FrameClock::SetTimeScale(shown ? 1 : 0); });
    }
    Platform::google->Configure(
        {.webClientId = Settings::Text("providers.googleWebClientId"), .requestEmail = true, .requestIdToken = true});
}

void AuthManager::OnEnable() {
    InitializeFirebase::OnFirebaseAvailable.Add(this, [this] { InitializeAuth(); });
}

void AuthManager::Start() {
    // Covers the case that Firebase was ready before OnEnable subscribed. The test of _auth keeps
    // an existing client, with its session and subscriptions, from being replaced.
    if (!_auth && InitializeFirebase::Instance()->firebaseInitialized) InitializeAuth();
}

void AuthManager::OnDisable() { InitializeFirebase::OnFirebaseAvailable.Remove(this); }

void AuthManager::InitializeAuth() {
    Log::Info("Enabling data collection.");
    Platform::analytics->SetCollectionEnabled(true);
    Log::Info("Setting up Firebase Auth");
    _auth = std::make_unique<IdentityClient>(ScrambledStore());
    _auth->StateChanged.Add(this, [this] { AuthStateChanged(); });
    // Refreshed tokens reach the REST headers only after AuthorizeRestCalls has been called for
    // this user; until then they are ignored.
    _auth->TokenChanged.Add(this, [this](const QString& token) {
        if (_restAuthorized) AuthorizeRestCalls(token);
    });
    // This second client gets no session store, so signing in with it leaves the stored session of
    // _auth alone. ConfirmLinkConflict uses it.
    _otherAuth = std::make_unique<IdentityClient>();
    // Called by hand to pick up a user that the client already has from a stored session.
    AuthStateChanged();
}

void AuthManager::AuthStateChanged() {
    const auto current = _auth->CurrentUser();
    // Nothing is done for an unchanged user, nor for a signed-in one while linking, so a link does
    // not look like a sign-out followed by a sign-in. A sign-out still passes, because `current`
    // is then empty.
    if (current == _user || (current && _isLinkAccount)) return;

    // _user already holds the new value when the listeners run. A direct change from one user to
    // another passes through both halves: the first user's token, credential and profile are
    // cleared before the second is announced.
    if (const auto previous = std::exchange(_user, current)) {
        Log::Info("Signed out " + previous->userId);
        _isLinkAccount = _restAuthorized = false;
        _cred.reset();
        RestClient::SetDefaultHeaders({});
        GameDefaults::FireBase_Token.clear();
        ProfileData::Clear();
        OnSignedOut.Raise();
    }
    // Destroys the object given as owner of the wait for an SMS code, since that wait belonged to
    // the sign-in that has just ended.
    _smsListener.reset();
    if (!current) return;
    Log::Info("Signed in " + current->userId);
    OnAuthStateChangedEvent.Raise();
}

/// Without Firebase nothing would ever take down the overlay that the caller put up.
bool AuthManager::IsReady() {
    if (!_auth) Fail("Some thing went wrong!");
    return _auth != nullptr;
}

void AuthManager::TokenAsync(QObject* owner, bool forceRefresh, std::function<void(const QString&)> token) {
    if (_auth) return _auth->Token(owner, forceRefresh, std::move(token));
    // Without a client the answer is an empty token, given on the next frame and not inside this
    // call.
    FrameClock::OnNextFrame(owner, [token] { token({}); });
}

void AuthManager::AuthorizeRestCalls(const QString& token) {
    // From here on TokenChanged keeps the header up to date, until a sign-out resets the flag.
    _restAuthorized = true;
    RestClient::SetDefaultHeaders({{"Authorization", "Bearer " + token.toUtf8()}});
}

void AuthManager::LoginWithGuest(const QString& guestName) {
    _guestName = guestName;
    _isLinkAccount = false;
    // A guest cannot sign in again, so a second one would lose the first one's wallet for good.
    if (IsGuest()) return OnAuthStateChangedEvent.Raise();
    UseCredential(Credential::Anonymous(_guestName));
}

void AuthManager::SigninWithEmailAsync() {
    _isLinkAccount = false;
    UseCredential(Credential::Password(Settings::Text("identity.testEmail"), Settings::Text("identity.testPassword")));
}

void AuthManager::LoginWithFacebook() {
    // The old user is signed out before the provider's login opens, so cancelling that login
    // leaves the player signed out.
    SignOut();
    _isLinkAccount = false;
    GetFacebookCredentials();
}

void AuthManager::LinkFacebook() {
    // Set before the provider answers, because UseCredential reads the flag only when the
    // credential arrives. The current user stays signed in, as the link needs one.
    _isLinkAccount = true;
    GetFacebookCredentials();
}

void AuthManager::GetFacebookCredentials() {
    Platform::facebook->LogIn(this, facebookPermissions, [this](const ProviderLogin& login) {
        if (login.outcome != ProviderLogin::Outcome::Succeeded) {
            Fail("You cancelled login");
            return Log::Info("User cancelled login");
        }
        Log::Info(login.userId);
        for (const QString& permission : login.grantedPermissions) Log::Info(permission);
        UseCredential(Credential::OAuth(ProviderId::Facebook, {}, login.token));
    });
}

void AuthManager::LoginWithGoogle() {
    SignOut();
    _isLinkAccount = false;
    Platform::google->SignIn(this, [this](const ProviderLogin& login) {
        // A cancelled login only removes the overlay, without a message; a failure shows one.
        if (login.outcome == ProviderLogin::Outcome::Cancelled) return Loading::Hide();
        if (login.outcome == ProviderLogin::Outcome::Failed) return Fail("Some thing went wrong!");
        // Google's token is the ID token requested in SetUpProviders and takes the second place,
        // while Facebook's token takes the third.
        UseCredential(Credential::OAuth(ProviderId::Google, login.token, {}));
    });
}

void AuthManager::LoginWithApple() {
    _isLinkAccount = false;
    GetAppleCredentials();
}

void AuthManager::LinkWithApple() {
    _isLinkAccount = true;
    GetAppleCredentials();
}

void AuthManager::GetAppleCredentials() {
    Log::Info("Start apple login ");
    // Apple receives only the hash, and the raw nonce goes along with the credential. The identity
    // service can then hash it and compare it with the one in Apple's token, which ties the token
    // to this request. The lambda keeps its own copy, since the answer comes later.
    const QString rawNonce = GenerateNonce(32);
    Platform::apple->LogIn(this, HashNonce(rawNonce), [this, rawNonce](const ProviderLogin& login) {
        if (login.outcome != ProviderLogin::Outcome::Succeeded) {
            Log::Info("Some thing is wrong with apple login");
            return Fail(login.error);
        }
        Log::Info("Apple login success");
        UseCredential(Credential::OAuth(ProviderId::Apple, login.token, login.authorizationCode, rawNonce));
    });
}

// Draws each character from the system's secure generator, as a nonce must not be predictable. A
// length of zero or less throws instead of giving an empty nonce.
QString AuthManager::GenerateNonce(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    const QLatin1String characters("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
    QString nonce;
    while (nonce.size() < length) nonce += characters[QRandomGenerator::system()->bounded(characters.size())];
    return nonce;
}

QString AuthManager::HashNonce(const QString& rawNonce) {
    // The 32 bytes of the hash become 64 lower-case hexadecimal digits.
    return QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void AuthManager::VerifyPhoneNumber(const QString& phoneNumber, bool isLinkAccount) {
    if (!IsReady()) return;
    // Kept in the member because the credential is made in a later call, when the code has been
    // typed or read from the SMS.
    _isLinkAccount = isLinkAccount;
    Loading::Show("Verifying the phone!!");
    Log::Error("Auth SMS : VerifyPhoneNumber ::::: ");

    // Runs when the device has read the code by itself, or with an empty code when the time is up.
    // A code that was read takes the same road as a typed one, through VerifyReceivedPhoneCode.
    const auto retrieved = [this](const QString& code) {
        // A time-out changes nothing on screen: the panel opened when the code was sent, and since then the player
        // may have closed it, or moved on under the overlay.
        if (code.isEmpty()) return Log::Info("Auth SMS : Phone Auth, auto-verification timed out");
        Loading::Hide();
        SmsVerification::Hide();
        Log::Info("Auth SMS : Phone Auth, auto-verification completed");
        VerifyReceivedPhoneCode(code);
    };
    _auth->SendVerificationCode(phoneNumber, [this, retrieved](const AuthResult& result, const QString& id) {
        if (!result.Succeeded()) {
            SmsVerification::Hide();
            Fail("Phone Auth, verification failed: " + result.error);
            return Log::Info("Auth SMS : Phone Auth, verification failed: " + result.error);
        }
        Loading::Hide();
        SmsVerification::Show();
        // Stored before listening begins, because `retrieved` builds its credential from this id.
        _phoneAuthVerificationId = id;
        Log::Info("Auth SMS : Phone Auth, code sent");
        // A new owner for each code sent: the assignment destroys the one before it, so a repeated
        // request does not leave two listeners owned here.
        _smsListener = std::make_unique<QObject>();
        Platform::device->ListenForSmsCode(_smsListener.get(), PhoneAuthTimeoutMs, retrieved);
    });
}

// Works with the id of the last code sent, so VerifyPhoneNumber must have succeeded first.
void AuthManager::VerifyReceivedPhoneCode(const QString& receivedCode) {
    UseCredential(Credential::Phone(_phoneAuthVerificationId, receivedCode));
}

void AuthManager::UseCredential(const Credential& credential) {
    if (!IsReady()) return;
    if (_isLinkAccount) {
        Loading::Show("Account Linking..");
        // Kept beyond this call, so that a link that fails over an existing account can be tried
        // again by ConfirmLinkConflict and HandleDeleteUser without another login.
        _cred = credential;
        return LinkKeptCredential();
    }
    // Success does not take down the overlay here, whereas a successful link hides it itself.
    _auth->SignIn(credential, Completion(SignInOperation, [this] {
                      if (_user) Log::Info(_user->displayName + " signed in");
                  }));
}

// Needs _cred to be set: UseCredential assigns it just before the call, and HandleDeleteUser
// checks it.
void AuthManager::LinkKeptCredential() {
    _auth->Link(*_cred, Completion("Link Account", [this] {
        Loading::Hide();
        Log::Info(_user->displayName + " linked account");
    }));
}

void AuthManager::UnlinkAccount(const QString& providerId) {
    if (IsReady()) _auth->Unlink(providerId, Completion("Unlink"));
}

void AuthManager::ConfirmLinkConflict() {
    if (!_cred) return Toast::ShowError("Some thing went wrong..");
    Loading::Show("Checking existing account..");
    // Signs in to the account that already owns the credential. It uses the other client, because
    // _auth would replace the current user, to whom the credential is to be linked.
    _otherAuth->SignIn(*_cred, Completion("Merge", [] { Loading::Show("Deleting existing account.."); }));
}

void AuthManager::HandleDeleteUser() {
    // AuthStateChanged drops the credential on sign-out, so there may be nothing left to link.
    if (!_cred) return Fail("Some thing went wrong..");
    Loading::Show("Linking again..");
    LinkKeptCredential();
}

IdentityClient::Done AuthManager::Completion(const QString& operation, std::function<void()> succeeded) {
    // The operation and callback are captured by value, because the result arrives after
    // Completion has returned.
    return [=, this](const AuthResult& result) {
        if (result.outcome == AuthResult::Outcome::Cancelled) return Fail(operation + " canceled.");
        if (result.outcome == AuthResult::Outcome::Failed) {
            Log::Error("Login ERROR ::: " + operation + " :: " + result.error + " :: Faulted");
            Fail(operation == SignInOperation ? "Invalid OTP" : operation + " encountered an error.");
            // Comes after Fail, so an overlay that a listener puts up is not hidden again. A
            // cancelled operation returns earlier and does not raise the event.
            if (_isLinkAccount) OnAccountLinkFailEvent.Raise();
            const QString code = result.errorCode.isEmpty() ? "" : "AuthError." + result.errorCode + ": ";
            return Log::Info(" ==> ==> " + code + " :::: " + result.error);
        }
        Log::Info(operation + " completed");
        if (succeeded) succeeded();
    };
}

void AuthManager::SignOut() {
    if (!_user) return;
    // The providers go first, because these tests read _user, which AuthStateChanged empties once
    // _auth has signed out. Leaving a provider signed in could let its next login reuse the same
    // account.
    if (HasFacebookProvider()) Platform::facebook->LogOut();
    if (!_user->providerIds.filter(ProviderId::Google).isEmpty()) Platform::google->SignOut();
    _auth->SignOut();
}
