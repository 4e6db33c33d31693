#pragma once

#include "engine/scene_component.h"
#include "platform/device.h"

/// Takes the place of a provider's own login screen, in front of the local server's stand-in provider. It offers an
/// identity of the profile's own; whoever signs in as it sets its password the first time and gives it every time
/// after, and is then vouched for with an assertion that only the local server takes.
class ConsentPrompt : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* nameInput MEMBER nameInput REQUIRED)
    Q_PROPERTY(QQuickItem* emailInput MEMBER emailInput REQUIRED)
    Q_PROPERTY(QQuickItem* emailProblem MEMBER emailProblem REQUIRED)
    Q_PROPERTY(QQuickItem* passwordPanel MEMBER passwordPanel REQUIRED)
    Q_PROPERTY(QQuickItem* accountText MEMBER accountText REQUIRED)
    Q_PROPERTY(QQuickItem* passwordNote MEMBER passwordNote REQUIRED)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput REQUIRED)
    Q_PROPERTY(QQuickItem* passwordProblem MEMBER passwordProblem REQUIRED)
    Q_PROPERTY(bool busy MEMBER _busy NOTIFY busyChanged)

public:
    /// `provider` is Google, Facebook or Apple.
    static void Ask(QObject* owner, const QString& provider, ProviderLogin::Callback done);
    /// What a profile is offered first at that provider: the same every time, and no other profile's.
    static QString DefaultEmail(const QString& provider);

    /// From the name and e-mail to the password.
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void SubmitPassword();
    /// From the password back to the name and e-mail.
    Q_INVOKABLE void Back();
    Q_INVOKABLE void Cancel();

    QQuickItem* panel = nullptr;
    QQuickItem* nameInput = nullptr;
    QQuickItem* emailInput = nullptr;
    QQuickItem* emailProblem = nullptr;
    QQuickItem* passwordPanel = nullptr;
    QQuickItem* accountText = nullptr;
    QQuickItem* passwordNote = nullptr;
    QQuickItem* passwordInput = nullptr;
    QQuickItem* passwordProblem = nullptr;

Q_SIGNALS:
    void busyChanged();

protected:
    void Awake() override { _instance = this; }

private:
    using Answer = std::function<void(const QJsonObject& reply)>;

    /// Calls the stand-in provider. A refusal goes to `Refused`, a failure ends the sign-in.
    void Call(const QString& operation, QJsonObject body, Answer answered);
    void Refused(const QString& refusal);
    void AskForPassword(bool isNewAccount);
    void SetBusy(bool busy);
    void Finish(const ProviderLogin& login);

    static inline QPointer<ConsentPrompt> _instance;
    QPointer<QObject> _owner;
    ProviderLogin::Callback _done;
    QString _providerId;
    QString _email;
    /// Counts the prompts and their ends, so that a late answer is not taken for the next prompt's.
    int _attempt = 0;
    bool _isNewAccount = false;
    bool _busy = false;
};

/// Shows what is to be shared; copying it counts as sharing it.
class SharePrompt : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* messageText MEMBER messageText REQUIRED)

public:
    static void Show(QObject* owner, const QString& text, std::function<void(bool shared)> done);
    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Cancel() { Finish(false); }

    QQuickItem* panel = nullptr;
    QQuickItem* messageText = nullptr;

protected:
    void Awake() override { _instance = this; }

private:
    void Finish(bool shared);

    static inline QPointer<SharePrompt> _instance;
    QPointer<QObject> _owner;
    std::function<void(bool)> _done;
};

/// The apps that count as installed are the setting "device.installedApps".
class DesktopShareSheet : public ShareSheet {
public:
    bool IsAppInstalled(const QString& packageName) const override;
    void Share(QObject* owner, const ShareRequest& request, std::function<void(bool)> done) override;
};

/// Its friends are the names in the setting "providers.facebookFriends".
class StandInFacebook : public FacebookProvider {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(QObject*, std::function<void()> done, std::function<void(bool)>) override { done(); }
    void ActivateApp() override {}
    void LogIn(QObject* owner, const QStringList& permissions, ProviderLogin::Callback done) override;
    void LogOut() override {}
    void Get(QObject* owner, const QString& path, std::function<void(const GraphResult&)> done) override;
    void ShareLink(QObject* owner, const QString& title, const QString& description,
                   std::function<void(bool)> done) override;
};

class StandInGoogle : public GoogleProvider {
public:
    void Configure(const Configuration&) override {}
    void SignIn(QObject* owner, ProviderLogin::Callback done) override;
    void SignOut() override {}
};

class StandInApple : public AppleProvider {
public:
    bool IsSupported() const override;
    void LogIn(QObject* owner, const QString& hashedNonce, ProviderLogin::Callback done) override;
};
