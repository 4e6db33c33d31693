#include "signin/desktop/stand_ins.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/frame_clock.h"
#include "engine/lazy_panel.h"
#include "engine/widgets.h"
#include "foundation/kit/ui_kit.h"
#include "platform/http.h"
#include "platform/identity/identity_client.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace {

QString ToText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace

void ConsentPrompt::Ask(QObject* owner, const QString& provider, ProviderLogin::Callback done) {
    static const QMap<QString, QString> providerIds{
        {"Google", ProviderId::Google}, {"Facebook", ProviderId::Facebook}, {"Apple", ProviderId::Apple}};
    // The prompts are made the first time that one is asked for.
    if (!_instance) LazyPanel::LoadNamed("standIns");
    ConsentPrompt& prompt = *_instance;
    prompt._owner = owner;
    prompt._done = std::move(done);
    prompt._providerId = providerIds.value(provider);
    ++prompt._attempt;
    prompt.SetBusy(false);
    prompt.panel->setProperty("title", provider);
    SetText(prompt.nameInput, provider + " Player");
    SetText(prompt.emailInput, DefaultEmail(provider));
    // A long address shows its start, which names the profile.
    prompt.emailInput->setProperty("cursorPosition", 0);
    prompt.emailProblem->setProperty("key", "");
    prompt.passwordPanel->setVisible(false);
    prompt.panel->setVisible(true);
}

QString ConsentPrompt::DefaultEmail(const QString& provider) {
    const QFileInfo preferences(Preferences::Path());
    const QString profile = preferences.completeBaseName().toLower();
    const QByteArray tag =
        QCryptographicHash::hash(preferences.absoluteFilePath().toUtf8(), QCryptographicHash::Sha256);
    return (profile.isEmpty() || profile == "default" ? "player" : profile) + '.' + tag.toHex().left(6) + '@' +
           provider.toLower() + ".example";
}

void ConsentPrompt::Continue() {
    _email = Text(emailInput).trimmed().toLower();
    const bool isClean =
        std::ranges::none_of(_email, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    if (!_email.contains('@') || !isClean) return Refused("INVALID_EMAIL");
    emailProblem->setProperty("key", "");
    Call("lookup", {}, [this](const QJsonObject& reply) { AskForPassword(!reply["registered"].toBool()); });
}

void ConsentPrompt::AskForPassword(bool isNewAccount) {
    _isNewAccount = isNewAccount;
    passwordPanel->setProperty("title", isNewAccount ? "Set a password" : "Enter your password");
    passwordNote->setProperty("key", isNewAccount ? "This e-mail is new here. Choose a password of at least 6 "
                                                    "characters: you will need it at every sign-in."
                                                  : "Type the password that you chose for this e-mail.");
    SetText(accountText, _email);
    SetText(passwordInput, "");
    passwordProblem->setProperty("key", "");
    panel->setVisible(false);
    passwordPanel->setVisible(true);
}

void ConsentPrompt::SubmitPassword() {
    const QJsonObject body{
        {"name", Text(nameInput).trimmed()}, {"password", Text(passwordInput)}, {"newAccount", _isNewAccount}};
    Call("signIn", body, [this](const QJsonObject& reply) {
        Finish(
            {.outcome = ProviderLogin::Outcome::Succeeded, .token = reply["assertion"].toString(), .userId = _email});
    });
}

void ConsentPrompt::Back() {
    // An answer still to come is for the password that the player has turned away from.
    ++_attempt;
    SetBusy(false);
    SetText(passwordInput, "");
    passwordPanel->setVisible(false);
    panel->setVisible(true);
}

void ConsentPrompt::Cancel() { Finish({.outcome = ProviderLogin::Outcome::Cancelled, .error = "You cancelled login"}); }

void ConsentPrompt::Call(const QString& operation, QJsonObject body, Answer answered) {
    body["providerId"] = _providerId;
    body["email"] = _email;
    // The stand-in provider lives beside the identity service, the only one that takes its assertions.
    const QUrl url = QUrl(Settings::Text("identity.url")).resolved(QUrl("/stand-in/v1/accounts:" + operation));
    SetBusy(true);
    Http::PostJson(this, {url}, body, [this, answered, attempt = _attempt](const Http::Response& response) {
        if (attempt != _attempt || !_done) return;
        SetBusy(false);
        const QJsonValue reply = Json::Document(response.body);
        if (const QString refusal = reply["error"]["message"].toString(); !refusal.isEmpty()) return Refused(refusal);
        if (!response.Succeeded() || !reply.isObject()) {
            return Finish({.outcome = ProviderLogin::Outcome::Failed, .error = "The sign-in service did not answer."});
        }
        answered(reply.toObject());
    });
}

void ConsentPrompt::Refused(const QString& refusal) {
    const QString reason = refusal.section(" : ", 0, 0);
    struct Problem {
        QString text;
        /// Whether the account has a password already, when the refusal tells.
        std::optional<bool> hasPassword;
    };
    static const QMap<QString, Problem> problems{
        {"WEAK_PASSWORD", {"Use at least 6 characters."}},
        {"INVALID_PASSWORD", {"Wrong password. Try again."}},
        {"EMAIL_EXISTS", {"This e-mail has a password already. Type it.", true}},
        {"EMAIL_NOT_FOUND", {"This e-mail has no password yet. Choose one.", false}},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", {"Too many wrong passwords. Try again later."}},
    };
    static const QMap<QString, QString> emailProblems{
        {"INVALID_EMAIL", "Enter a valid e-mail address."},
        {"FEDERATED_USER_ID_ALREADY_LINKED", "This e-mail belongs to an older account. Use another."},
    };
    if (emailProblems.contains(reason)) {
        if (passwordPanel->isVisible()) Back();
        emailProblem->setProperty("key", emailProblems[reason]);
        return;
    }
    if (!problems.contains(reason)) {
        return Finish({.outcome = ProviderLogin::Outcome::Failed, .error = "The sign-in service refused: " + refusal});
    }
    const Problem& problem = problems[reason];
    if (problem.hasPassword) AskForPassword(!*problem.hasPassword);
    SetText(passwordInput, "");
    passwordProblem->setProperty("key", problem.text);
}

void ConsentPrompt::SetBusy(bool busy) {
    if (std::exchange(_busy, busy) != busy) Q_EMIT busyChanged();
}

void ConsentPrompt::Finish(const ProviderLogin& login) {
    ++_attempt;
    SetBusy(false);
    SetText(passwordInput, "");
    passwordPanel->setVisible(false);
    panel->setVisible(false);
    if (const auto done = std::exchange(_done, {}); done && _owner) done(login);
}

void SharePrompt::Show(QObject* owner, const QString& text, std::function<void(bool)> done) {
    // The prompts are made the first time that one is asked for.
    if (!_instance) LazyPanel::LoadNamed("standIns");
    SharePrompt& prompt = *_instance;
    prompt._owner = owner;
    prompt._done = std::move(done);
    SetText(prompt.messageText, text);
    prompt.panel->setVisible(true);
}

void SharePrompt::Copy() {
    Platform::device->CopyToClipboard(Text(messageText));
    Toast::ShowSuccess("Copied to the clipboard");
    Finish(true);
}

void SharePrompt::Finish(bool shared) {
    panel->setVisible(false);
    if (const auto done = std::exchange(_done, {}); done && _owner) done(shared);
}

bool DesktopShareSheet::IsAppInstalled(const QString& packageName) const {
    return Settings::Texts("device.installedApps").contains(packageName);
}

void DesktopShareSheet::Share(QObject* owner, const ShareRequest& request, std::function<void(bool)> done) {
    SharePrompt::Show(owner, request.text, std::move(done));
}

void StandInFacebook::LogIn(QObject* owner, const QStringList& permissions, ProviderLogin::Callback done) {
    ConsentPrompt::Ask(owner, "Facebook", [permissions, done](ProviderLogin login) {
        login.grantedPermissions = permissions;
        done(login);
    });
}

void StandInFacebook::Get(QObject* owner, const QString& path, std::function<void(const GraphResult&)> done) {
    QJsonArray friends;
    for (const QString& name : Settings::Texts("providers.facebookFriends")) {
        friends.append(QJsonObject{{"id", QString::number(friends.size() + 1)}, {"name", name}});
    }
    const auto result = path == "/me/friends" ? GraphResult{.rawResult = ToText({{"data", friends}})}
                                              : GraphResult{.error = "Facebook is not available on this device"};
    FrameClock::OnNextFrame(owner, [done, result] { done(result); });
}

void StandInFacebook::ShareLink(QObject* owner, const QString&, const QString& description,
                                std::function<void(bool)> done) {
    SharePrompt::Show(owner, description, [done](bool shared) { done(!shared); });
}

void StandInGoogle::SignIn(QObject* owner, ProviderLogin::Callback done) {
    ConsentPrompt::Ask(owner, "Google", std::move(done));
}

bool StandInApple::IsSupported() const { return Settings::Bool("providers.appleSupported"); }

void StandInApple::LogIn(QObject* owner, const QString&, ProviderLogin::Callback done) {
    ConsentPrompt::Ask(owner, "Apple", std::move(done));
}
