#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

/// How a provider's login screen ended.
struct ProviderLogin {
    enum class Outcome { Succeeded, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;
    /// Facebook's access token, or Google's or Apple's identity token.
    QString token;
    QString userId;
    QStringList grantedPermissions;
    QString authorizationCode;
    /// For the player; may be empty.
    QString error;

    using Callback = std::function<void(const ProviderLogin&)>;
};

class FacebookProvider {
public:
    struct GraphResult {
        /// Empty on success.
        QString error;
        QString rawResult;
    };

    virtual ~FacebookProvider() = default;
    virtual bool IsInitialized() const = 0;
    /// `gameShown` hears when Facebook's own screens cover and uncover the game.
    virtual void Initialize(QObject* owner, std::function<void()> done, std::function<void(bool)> gameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(QObject* owner, const QStringList& permissions, ProviderLogin::Callback done) = 0;
    virtual void LogOut() = 0;
    /// A graph request such as "/me/friends".
    virtual void Get(QObject* owner, const QString& path, std::function<void(const GraphResult&)> done) = 0;
    virtual void ShareLink(QObject* owner, const QString& title, const QString& description,
                           std::function<void(bool cancelled)> done) = 0;
};

class GoogleProvider {
public:
    struct Configuration {
        QString webClientId;
        bool requestEmail = false;
        bool requestIdToken = false;
    };

    virtual ~GoogleProvider() = default;
    virtual void Configure(const Configuration& configuration) = 0;
    virtual void SignIn(QObject* owner, ProviderLogin::Callback done) = 0;
    virtual void SignOut() = 0;
};

class AppleProvider {
public:
    virtual ~AppleProvider() = default;
    virtual bool IsSupported() const = 0;
    /// Asks for the player's full name and e-mail address.
    virtual void LogIn(QObject* owner, const QString& hashedNonce, ProviderLogin::Callback done) = 0;
};
