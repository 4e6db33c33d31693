/*
 * Turns taps on the sign-in screen into calls to AuthManager and shows when the network is gone.
 * Each provider button passes the disclaimers, puts up the loading notice and then starts its
 * login; what follows from it is handled by LoginManager, which listens for the auth state. The
 * phone path checks its number and asks for a verification instead.
 */
#include "signin/login_input.h"

#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/kit/ui_kit.h"
#include "network/internet_connectivity_checker.h"
#include "platform/device.h"

bool RequireDisclaimers(const QQuickItem* toggle1, const QQuickItem* toggle2) {
    if (IsOn(toggle1) && IsOn(toggle2)) return true;
    AlertDialog::Show("Alert", "Please Select Disclaimer");
    return false;
}

void LoginInputController::Awake() { appleLoginButton->setVisible(Platform::apple->IsSupported()); }

void LoginInputController::OnEnable() {
    InternetConnectivityChecker::ConnectivityChangeEvent.Add(
        this, [this](QObject*, ConnectivityEventArgs change) { OnConnectivityChange(change.IsConnected); });
}

void LoginInputController::OnDisable() { InternetConnectivityChecker::ConnectivityChangeEvent.Remove(this); }

void LoginInputController::OnConnectivityChange(bool isConnected) {
    SetText(statusText, isConnected ? "" : "No internet connection!!\n");
    // Online needs no probe, and a repeated offline event starts the interval afresh.
    _probing.Cancel();
    if (isConnected) return;
    // Otherwise the line would stay, and a stored player wait here, long after the network is back.
    _probing = FrameClock::EveryRealTime(this, ProbeSeconds, [] {
        // The checker may be gone when the timer fires, so it is looked up anew on each tick.
        if (InternetConnectivityChecker::Instance) InternetConnectivityChecker::Instance->CheckInternet();
    });
}

void LoginInputController::OnLoginWithAppleClick() {
    // Asked before the loading notice goes up, which a refused tap would otherwise leave on the
    // screen.
    if (!RequireDisclaimers(toggle1, toggle2)) return;
    Loading::Show("Signing with apple...");
    AuthManager::Instance()->LoginWithApple();
}

void LoginInputController::OnLoginWithFacebookClick() {
    if (!RequireDisclaimers(toggle1, toggle2)) return;
    Loading::Show("Signing with facebook...");
    AuthManager::Instance()->LoginWithFacebook();
}

void LoginInputController::OnLoginWithGoogleClick() {
    if (!RequireDisclaimers(toggle1, toggle2)) return;
    Loading::Show("Signing with google...");
    AuthManager::Instance()->LoginWithGoogle();
}

void LoginInputController::OnLoginWithAnonymousClick() {
    if (!RequireDisclaimers(toggle1, toggle2)) return;
    const QString name = Text(guestNameInputField);
    // Blanks alone count as no name: three spaces trim to nothing and stop here, before the
    // loading notice.
    if (name.trimmed().isEmpty()) return Toast::ShowError("Enter valid guest name");
    Loading::Show("Signing with guest...");
    AuthManager::Instance()->LoginWithGuest(name);
}

void LoginInputController::ExitGame() {
    AudioService::Play(SoundType::ButtonClick);
    Stage::Instance().Quit();
}

void LoginWithPhoneNumber::Awake() {
    OnClick(loginButton, this, [this] { OnLoginClick(); });
}

void LoginWithPhoneNumber::OnLoginClick() {
    if (Text(PhoneNumberInput).isEmpty()) return Toast::ShowError("Enter Mobile Number..");
    Login();
}

// Expects a number in the field, which OnLoginClick has checked. An identity still signed in is
// dropped first; the input 12345 then goes out as "+91 12345".
void LoginWithPhoneNumber::Login() {
    AuthManager::Instance()->SignOut();
    AuthManager::Instance()->VerifyPhoneNumber("+91 " + Text(PhoneNumberInput), false);
}
