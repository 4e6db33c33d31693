/*
 * Runs the panel for the phone code and the countdown that holds back its resend button. Showing
 * the panel restarts the countdown and hiding it cancels it, while a submitted code goes on to
 * AuthManager.
 */
#include "foundation/identity/sms_verification.h"

#include "engine/widgets.h"
#include "foundation/identity/auth_manager.h"
#include "foundation/kit/ui_kit.h"

namespace {
constexpr int ResendSeconds = 60;
}

void SmsVerification::Show() {
    if (!Instance) return;
    Instance->panel->setVisible(true);
    Instance->Otp_RendTimer();
}

void SmsVerification::Hide() {
    if (!Instance) return;
    Instance->_countdown.Cancel();
    Instance->panel->setVisible(false);
}

void SmsVerification::Otp_RendTimer() {
    timerCount = 0;
    // Two countdowns at once would both advance timerCount and shorten the wait.
    _countdown.Cancel();
    _countdown = FrameClock::Every(this, 1, [this] { OtpTimerUpdate(); });
    OtpTimerUpdate();
}

void SmsVerification::OtpTimerUpdate() {
    SetResendButton(false, QString("RESEND (%1)").arg(ResendSeconds - timerCount));
    // The direct call from Otp_RendTimer shows 60 and makes the count 1, so the 59th tick makes it
    // 60 and enables the button.
    if (++timerCount < ResendSeconds) return;
    _countdown.Cancel();
    SetResendButton(true, "RESEND");
}

void SmsVerification::SetResendButton(bool clickable, const QString& text) {
    btnOtpResend->setEnabled(clickable);
    btnOtpResend->setProperty("fontSize", clickable ? 20 : 17);
    SetText(btnOtpResend, text);
}

void SmsVerification::OnCodeSubmit() {
    const QString code = Text(codeInput);
    if (code.isEmpty()) return Toast::ShowError("Enter code!!");
    AuthManager::Instance()->VerifyReceivedPhoneCode(code);
}
