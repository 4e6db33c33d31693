/*
 * Takes a signed-in player to the game server: a fresh token, the "app_version" gates, the
 * "firebase_login" request, then the game or the sign-up form. StateChanged is the entrance to
 * this road for auth changes, a returning network, the retries and the player's own choice;
 * _authenticating keeps a second run out until OnSignIn or Fail ends the first. When an answer is
 * missing, a timer with growing waits tries again. SignUPController registers a new identity and
 * then enters the game without going back over this road.
 */
#include "signin/login_manager.h"

#include <algorithm>
#include <utility>

#include "engine/lazy_panel.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/identity/app_update_handler.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/identity/initialize_firebase.h"
#include "foundation/identity/sms_verification.h"
#include "foundation/kit/ui_kit.h"
#include "network/internet_connectivity_checker.h"
#include "network/login_connection_service.h"
#include "platform/device.h"
#include "signin/login_input.h"

namespace {

constexpr char SignedInElsewhere[] = "Signed in elsewhere";
constexpr char SignedInElsewhereMessage[] =
    "This account has just been signed in somewhere else, so it was signed out here.";
constexpr char PlayHere[] = "Play here";

QString PushId() {
    // A stored id wins. On a phone the token is stored for later calls; while the stored value is
    // empty, the next call asks again.
    if (const QString stored = GameDefaults::PUSHID(); !stored.isEmpty()) return stored;
    if (!Platform::device->Facts().isPhone) return "ABC";
    const QString token = InitializeFirebase::Instance()->Token;
    GameDefaults::SetPUSHID(token);
    return token;
}

Http::Form DeviceFields() {
    const DeviceFacts facts = Platform::device->Facts();
    return {{"deviceName", facts.name},
            {"deviceModel", facts.model},
            {"os", facts.operatingSystem},
            {"processorType", facts.processor},
            {"systemMemorySize", facts.memoryMegabytes}};
}

/// Into the game, unless a remote gate holds the player here once it is decided.
void EnterGame(QObject* owner, const QString& token) {
    // The gate is read inside the callback, since it may still be undecided when EnterGame is
    // called.
    AppUpdateHandler::WhenDecided(owner, [token] {
        if (AppUpdateHandler::IsGateClosed()) return Loading::Hide();
        LoginConnectionService::singleton().Login(token);
    });
}

}  // namespace

void LoginManager::OnEnable() {
    AuthManager::OnAuthStateChangedEvent.Add(this, [this] { StateChanged(); });
    // A road that failed for want of a network would otherwise leave a stored player here until they tap again.
    InternetConnectivityChecker::ConnectivityChangeEvent.Add(this, [this](QObject*, ConnectivityEventArgs change) {
        if (change.IsConnected) StateChanged();
    });
    LoginConnectionService::OnUnreachable.Add(this, [this] { RetryLater(); });
}

void LoginManager::OnDisable() {
    AuthManager::OnAuthStateChangedEvent.Remove(this);
    InternetConnectivityChecker::ConnectivityChangeEvent.Remove(this);
    LoginConnectionService::OnUnreachable.Remove(this);
    _retry.Cancel();
    // Makes the answer of a probe already under way fail its comparison in RetryLater, which
    // cancelling the timer alone would not do.
    ++_checks;
}

void LoginManager::onloginWithPhoneClick() {
    LazyPanel::LoadNamed("phoneDialogs");
    if (RequireDisclaimers(toggle1, toggle2) && LoginUI) LoginUI->setVisible(true);
}

void LoginManager::RetryNow() {
    // Shortens the later waits too: if this try fails, the next automatic one comes after 2
    // seconds, not up to 30.
    _retrySeconds = 0;
    StateChanged();
}

QString LoginManager::PlayerName() const {
    const IdentityUser* user = AuthManager::Instance()->CurrentUser();
    return user ? user->displayName.trimmed() : QString();
}

void LoginManager::SetResuming(bool resuming) {
    if (std::exchange(_resuming, resuming) != resuming) Q_EMIT resumingChanged();
}

void LoginManager::StateChanged() {
    // A player who signed out is offered the form again.
    if (!AuthManager::Instance()->CurrentUser()) SetResuming(false);
    // The auth event and the network event can both arrive while a request is still out; without
    // the flag two roads would run at once.
    if (_authenticating || !AuthManager::Instance()->CurrentUser()) return;
    if (LoginConnectionService::singleton().IsSignedInElsewhere()) return AskToPlayHere();
    // Leaves _retrySeconds alone, so the waits keep growing from one failed run to the next.
    StopRetrying();
    _authenticating = true;
    Loading::Show("Connecting with server..");
    AuthManager::Instance()->TokenAsync(this, true, [this](const QString& token) { OnToken(token); });
}

bool LoginManager::MayRetry() const {
    // After a sign-in elsewhere the player decides, so the later one holds.
    return AuthManager::Instance()->CurrentUser() && !LoginConnectionService::singleton().IsSignedInElsewhere();
}

double LoginManager::NextWait() {
    // The waits run 2, 4, 8, 16, 30, 30: doubling 16 gives 32, which is cut to 30. Zero stands for
    // no wait used since the last answer.
    _retrySeconds = _retrySeconds > 0 ? std::min(2 * _retrySeconds, LongestRetrySeconds) : FirstRetrySeconds;
    return _retrySeconds;
}

void LoginManager::RetryLater() {
    // Has to come before the timer is made, because it raises _checks and the lambda must capture
    // the new value for its answer to count.
    StopRetrying();
    if (!MayRetry()) return SetResuming(false);
    SetResuming(true);
    ReconnectUI->setVisible(true);
    _retry = FrameClock::AfterRealTime(this, NextWait(), [this, check = _checks] {
        if (!MayRetry()) {
            StopRetrying();
            return SetResuming(false);
        }
        LoginConnectionService::singleton().Reach(this, [this, check](bool answered) {
            // Say the probe began with check 5. If RetryNow takes the road meanwhile, StopRetrying
            // raises _checks to 6, and the old answer is dropped instead of starting the road
            // again.
            if (check != _checks) return;
            if (!answered) return RetryLater();
            // The outage is over: the next one begins again with the shortest wait.
            _retrySeconds = 0;
            StopRetrying();
            StateChanged();
        });
    });
}

// Here the road itself failed, so there is no probe: the timer calls StateChanged, which begins
// again from the token. With no probe answer that could outlive the timer, no check number is
// captured.
void LoginManager::RetryRoadLater() {
    StopRetrying();
    if (!MayRetry()) return SetResuming(false);
    SetResuming(true);
    ReconnectUI->setVisible(true);
    _retry = FrameClock::AfterRealTime(this, NextWait(), [this] {
        if (MayRetry()) return StateChanged();
        StopRetrying();
        SetResuming(false);
    });
}

void LoginManager::StopRetrying() {
    _retry.Cancel();
    ++_checks;
    ReconnectUI->setVisible(false);
}

void LoginManager::AskToPlayHere() {
    AlertWithTwoButton::Show(SignedInElsewhere, SignedInElsewhereMessage, {PlayHere}, [this](const QString&) {
        // The session that the other sign-in took over is given up, so that this road may log in again.
        LoginConnectionService::singleton().Close();
        StateChanged();
    });
}

void LoginManager::OnToken(const QString& token) {
    if (token.trimmed().isEmpty()) return Fail("Some thing went wrong!");
    GameDefaults::FireBase_Token = token;
    RestClient::Get<std::optional<VersionData>>(this, "app_version", std::bind_front(&LoginManager::OnVersion, this),
                                                std::bind_front(&LoginManager::FailAndRetry, this));
}

void LoginManager::OnVersion(const BaseResponse<std::optional<VersionData>>& reply) {
    // Status 0 is an answer, so its message is shown and no retry is set. A reply without data is
    // no usable answer and is retried.
    if (reply.status == 0) return Fail(reply.message);
    if (!reply.data) return FailAndRetry("Some thing went wrong!");
    const VersionData& version = *reply.data;
    GameVersionController::Instance()->SetData(version);

    // Strictly greater: a reply of 12 stops an installed 11, while 11 lets it pass. Fail sets no
    // retry, so the road ends at the gate.
    if (version.version_code_android > GameDefaults::VERSION) {
        // Either update gate may be the one shown.
        for (const char* gate : {"updateGate", "fullUpdateGate"}) LazyPanel::LoadNamed(gate);
        VersionUI->setVisible(true);
        return Fail("Update available");
    }
    if (version.undermaintenance == "Y") {
        LazyPanel::LoadNamed("maintenanceGate");
        UnderMaintanceUI->setVisible(true);
        if (!version.note.isEmpty() && txtUnderMaintMesssage) SetText(txtUnderMaintMesssage, version.note);
        return Fail("Under maintenance");
    }

    const Http::Form app{{"app_version", GameDefaults::VERSION}, {"platform", "Android"}, {"fcm_token", PushId()}};
    AuthManager::Instance()->AuthorizeRestCalls(GameDefaults::FireBase_Token);
    RestClient::Post(this, "firebase_login", DeviceFields() + app, std::bind_front(&LoginManager::OnSignIn, this),
                     std::bind_front(&LoginManager::FailAndRetry, this));
}

void LoginManager::OnSignIn(const BaseResponse<>& reply) {
    _authenticating = false;
    // The back end has answered: a later outage begins again with the shortest wait, and a refusal of the game server
    // shows the form again.
    _retrySeconds = 0;
    SetResuming(false);
    // A remote gate that is closed already holds a signed-in player too.
    if (AppUpdateHandler::IsGateClosed()) return Loading::Hide();

    // Status 1 enters the game and 2 leads to the sign-up form; another value is a refusal, whose
    // message is shown without a retry.
    if (reply.status == 1) return EnterGame(this, GameDefaults::FireBase_Token);
    if (reply.status != 2) return Fail(reply.message);
    Loading::Hide();
    SmsVerification::Hide();
    LazyPanel::LoadNamed("signUpForm");
    if (LoginUI) LoginUI->setVisible(false);
    if (SignUP) SignUP->setVisible(true);
}

void LoginManager::Fail(const QString& text) {
    _authenticating = false;
    SetResuming(false);
    Loading::Hide();
    Toast::ShowError(text);
    Log::Error(text);
}

void LoginManager::FailAndRetry(const QString& text) {
    // Fail goes first: it clears _authenticating, without which the retried StateChanged would
    // return at once. It also turns resuming off, which RetryRoadLater turns on again if the
    // player may retry.
    Fail(text);
    RetryRoadLater();
}

void SignUPController::SetData() {
    SetText(inpmobile, AuthManager::Instance()->Mobile());
    SetText(inpsignnemail, AuthManager::Instance()->Email());
}

void SignUPController::SignUpCancelClick() {
    // Were the identity kept, the next StateChanged would take the road again and, on another
    // status 2, bring this form back.
    AuthManager::Instance()->SignOut();
    item()->setVisible(false);
}

void SignUPController::SignUpProcess() {
    const QString email = Text(inpsignnemail).trimmed();
    const QString mobile = Text(inpmobile).trimmed();
    const QString name = Text(inpsignusername).trimmed();
    SetText(txtsignupinfo, "");
    if (email.isEmpty() || mobile.isEmpty()) return SetText(txtsignupinfo, "Please check the entered data");
    if (!IsOn(tglSinupT_C)) return SetText(txtsignupinfo, "Please Select T&C");

    Loading::Show("Creating your account..");
    const Http::Form form{{"email", email},
                          {"mobile_no", mobile},
                          {"name", name},
                          {"app_version", GameDefaults::VERSION},
                          {"referral_code", Text(inprefcode).trimmed()},
                          {"username", name},
                          {"platform", "Android"},
                          {"device_id", Platform::device->Facts().uniqueIdentifier},
                          {"fcm_token", PushId()}};
    RestClient::Post(this, "firebase_signup", form + DeviceFields(), std::bind_front(&SignUPController::OnSignUp, this),
                     [](const QString& error) {
                         Loading::Hide();
                         Toast::ShowError(error);
                     });
}

void SignUPController::OnSignUp(const BaseResponse<>& reply) {
    if (reply.status != 1) {
        Loading::Hide();
        return AlertDialog::Show("Alert", reply.message);
    }
    // A fresh token is fetched once the account exists and goes straight to EnterGame, with no
    // "firebase_login" in between. The loading notice of SignUpProcess is still up, so each
    // failing path here hides it.
    AuthManager::Instance()->TokenAsync(this, true, [this](const QString& token) {
        if (!token.trimmed().isEmpty()) return EnterGame(this, token);
        Loading::Hide();
        Toast::ShowError("Some thing went wrong!!");
    });
}
