#pragma once

#include "engine/frame_clock.h"
#include "engine/scene_component.h"

/// Whether both disclaimers are ticked; if not, an alert asks for that. Every way to an account passes them, since the
/// tables play for money.
bool RequireDisclaimers(const QQuickItem* toggle1, const QQuickItem* toggle2);

/// The provider buttons and the connectivity line.
class LoginInputController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* statusText MEMBER statusText REQUIRED)
    Q_PROPERTY(QQuickItem* guestNameInputField MEMBER guestNameInputField REQUIRED)
    Q_PROPERTY(QQuickItem* appleLoginButton MEMBER appleLoginButton REQUIRED)
    Q_PROPERTY(QQuickItem* toggle1 MEMBER toggle1 REQUIRED)
    Q_PROPERTY(QQuickItem* toggle2 MEMBER toggle2 REQUIRED)

public:
    /// How often the screen asks for a probe while offline, once the checker has stopped retrying by itself.
    static constexpr double ProbeSeconds = 10;

    Q_INVOKABLE void OnLoginWithAppleClick();
    Q_INVOKABLE void OnLoginWithFacebookClick();
    Q_INVOKABLE void OnLoginWithGoogleClick();
    Q_INVOKABLE void OnLoginWithAnonymousClick();
    Q_INVOKABLE void ExitGame();

    QQuickItem* statusText = nullptr;
    QQuickItem* guestNameInputField = nullptr;
    QQuickItem* appleLoginButton = nullptr;
    QQuickItem* toggle1 = nullptr;
    QQuickItem* toggle2 = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConnectivityChange(bool isConnected);

    /// While offline, a probe now and then after the checker's own retries have run out.
    TimedCall _probing;
};

class LoginWithPhoneNumber : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* phoneNumberInput MEMBER PhoneNumberInput REQUIRED)
    Q_PROPERTY(QQuickItem* loginButton MEMBER loginButton REQUIRED)

public:
    Q_INVOKABLE void OnLoginClick();
    Q_INVOKABLE void Login();

    QQuickItem* PhoneNumberInput = nullptr;
    QQuickItem* loginButton = nullptr;

protected:
    void Awake() override;
};
