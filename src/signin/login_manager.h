#pragma once

#include "engine/frame_clock.h"
#include "engine/scene_component.h"
#include "platform/rest_client.h"
#include "signin/game_version_controller.h"

/// The road from a signed-in identity to the game server: a fresh token, the back end's gates, and its sign-in.
class LoginManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* signUp MEMBER SignUP REQUIRED)
    Q_PROPERTY(QQuickItem* versionUi MEMBER VersionUI REQUIRED)
    Q_PROPERTY(QQuickItem* versionFslUi MEMBER VersionFSLUI)
    Q_PROPERTY(QQuickItem* underMaintanceUi MEMBER UnderMaintanceUI REQUIRED)
    Q_PROPERTY(QQuickItem* txtUnderMaintMesssage MEMBER txtUnderMaintMesssage)
    Q_PROPERTY(QQuickItem* loginUi MEMBER LoginUI REQUIRED)
    Q_PROPERTY(QQuickItem* toggle1 MEMBER toggle1 REQUIRED)
    Q_PROPERTY(QQuickItem* toggle2 MEMBER toggle2 REQUIRED)
    Q_PROPERTY(QQuickItem* reconnectUi MEMBER ReconnectUI REQUIRED)
    /// A stored player is being signed in again, so the form for a new sign-in is not offered meanwhile.
    Q_PROPERTY(bool resuming READ Resuming NOTIFY resumingChanged)
    /// The stored player's name, or nothing when the identity has none.
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY resumingChanged)

public:
    /// The waits between checks of a game server that did not answer a signed-in player.
    static constexpr double FirstRetrySeconds = 2;
    static constexpr double LongestRetrySeconds = 30;

    Q_INVOKABLE void onloginWithPhoneClick();
    /// Takes the road again now, without waiting for the next try.
    Q_INVOKABLE void RetryNow();
    void StateChanged();
    bool Resuming() const { return _resuming; }
    QString PlayerName() const;

    QQuickItem* SignUP = nullptr;
    QQuickItem* VersionUI = nullptr;
    QQuickItem* VersionFSLUI = nullptr;
    QQuickItem* UnderMaintanceUI = nullptr;
    QQuickItem* txtUnderMaintMesssage = nullptr;
    QQuickItem* LoginUI = nullptr;
    QQuickItem* toggle1 = nullptr;
    QQuickItem* toggle2 = nullptr;
    /// Shown while the game server is checked again now and then.
    QQuickItem* ReconnectUI = nullptr;

Q_SIGNALS:
    void resumingChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetResuming(bool resuming);
    /// Checks the game server again after a longer wait each time, and signs in again once it answers.
    void RetryLater();
    /// Takes the road again after a longer wait each time, for a back end that did not answer or answered nonsense.
    void RetryRoadLater();
    /// The wait before the next check: the first one after an answer, then twice the last one up to the longest.
    double NextWait();
    void StopRetrying();
    bool MayRetry() const;
    /// Signing in here would sign the player's other window out, so the player decides.
    void AskToPlayHere();
    void OnToken(const QString& token);
    void OnVersion(const BaseResponse<std::optional<VersionData>>& reply);
    void OnSignIn(const BaseResponse<>& reply);
    void Fail(const QString& text);
    /// A failure for want of an answer, which a signed-in player need not act on: the road is taken again later.
    void FailAndRetry(const QString& text);

    bool _authenticating = false;
    bool _resuming = false;
    TimedCall _retry;
    double _retrySeconds = 0;
    /// Counts the checks, so that the answer of one begun before the retries stopped is not heard.
    int _checks = 0;
};

/// The sign-up form, for an identity that the back end does not know yet.
class SignUPController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inpsignname MEMBER inpsignname)
    Q_PROPERTY(QQuickItem* inpsignusername MEMBER inpsignusername REQUIRED)
    Q_PROPERTY(QQuickItem* inpsignnemail MEMBER inpsignnemail REQUIRED)
    Q_PROPERTY(QQuickItem* inpmobile MEMBER inpmobile REQUIRED)
    Q_PROPERTY(QQuickItem* inprefcode MEMBER inprefcode REQUIRED)
    Q_PROPERTY(QQuickItem* txtsignupinfo MEMBER txtsignupinfo REQUIRED)
    Q_PROPERTY(QQuickItem* tglSinupT_C MEMBER tglSinupT_C REQUIRED)

public:
    Q_INVOKABLE void Action_SignUp() { SignUpProcess(); }
    Q_INVOKABLE void SignUpCancelClick();

    /// Not read: the user name is also sent as the name.
    QQuickItem* inpsignname = nullptr;
    QQuickItem* inpsignusername = nullptr;
    QQuickItem* inpsignnemail = nullptr;
    QQuickItem* inpmobile = nullptr;
    QQuickItem* inprefcode = nullptr;
    QQuickItem* txtsignupinfo = nullptr;
    QQuickItem* tglSinupT_C = nullptr;

protected:
    void Start() override { SetData(); }

private:
    void SetData();
    void SignUpProcess();
    void OnSignUp(const BaseResponse<>& reply);
};
