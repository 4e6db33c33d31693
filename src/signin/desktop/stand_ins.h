#pragma once

#include "engine/scene_component.h"
#include "platform/device.h"

/// Takes the place of a provider's own login screen. Whoever is named in it is signed in, which only the local server
/// accepts.
class ConsentPrompt : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* nameInput MEMBER nameInput REQUIRED)
    Q_PROPERTY(QQuickItem* emailInput MEMBER emailInput REQUIRED)

public:
    static void Ask(QObject* owner, const QString& provider, ProviderLogin::Callback done);
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void Cancel();

    QQuickItem* panel = nullptr;
    QQuickItem* nameInput = nullptr;
    QQuickItem* emailInput = nullptr;

protected:
    void Awake() override { _instance = this; }

private:
    void Finish(const ProviderLogin& login);

    static inline QPointer<ConsentPrompt> _instance;
    QPointer<QObject> _owner;
    ProviderLogin::Callback _done;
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
