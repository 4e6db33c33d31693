#include "signin/desktop/stand_ins.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/frame_clock.h"
#include "engine/widgets.h"
#include "foundation/kit/ui_kit.h"
#include "platform/settings.h"

namespace {

QString ToText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace

void ConsentPrompt::Ask(QObject* owner, const QString& provider, ProviderLogin::Callback done) {
    ConsentPrompt& prompt = *_instance;
    prompt._owner = owner;
    prompt._done = std::move(done);
    prompt.panel->setProperty("title", provider);
    SetText(prompt.nameInput, provider + " Player");
    SetText(prompt.emailInput, "player@" + provider.toLower() + ".example");
    prompt.panel->setVisible(true);
}

void ConsentPrompt::Continue() {
    const QString email = Text(emailInput).trimmed().toLower();
    Finish({.outcome = ProviderLogin::Outcome::Succeeded,
            .token = ToText({{"sub", email}, {"email", email}, {"name", Text(nameInput).trimmed()}}),
            .userId = email});
}

void ConsentPrompt::Cancel() { Finish({.outcome = ProviderLogin::Outcome::Cancelled, .error = "You cancelled login"}); }

void ConsentPrompt::Finish(const ProviderLogin& login) {
    panel->setVisible(false);
    if (const auto done = std::exchange(_done, {}); done && _owner) done(login);
}

void SharePrompt::Show(QObject* owner, const QString& text, std::function<void(bool)> done) {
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
