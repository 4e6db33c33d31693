#pragma once

#include "engine/frame_clock.h"
#include "engine/scene_component.h"

/// The panel where the player types the code sent to their phone, with its countdown to sending another.
class SmsVerification : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* codeInput MEMBER codeInput REQUIRED)
    /// A button with a `fontSize` property.
    Q_PROPERTY(QQuickItem* btnOtpResend MEMBER btnOtpResend REQUIRED)

public:
    /// These two do nothing in a scene without the panel.
    static void Show();
    Q_INVOKABLE static void Hide();

    Q_INVOKABLE void Otp_RendTimer();
    Q_INVOKABLE void OnCodeSubmit();

    static inline QPointer<SmsVerification> Instance;
    QQuickItem* panel = nullptr;
    QQuickItem* codeInput = nullptr;
    QQuickItem* btnOtpResend = nullptr;
    int timerCount = 0;

protected:
    void Awake() override { Instance = this; }
    void Start() override { Hide(); }

private:
    void OtpTimerUpdate();
    void SetResendButton(bool clickable, const QString& text);

    TimedCall _countdown;
};
