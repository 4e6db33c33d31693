/*
 * Answers the client's first requests: its settings, a check of where the player is, and the way
 * in to an account. Login and SignUp both turn the bearer into an identity, look for that
 * identity's account, and open one through OpenAccount if there is none. A guest gets an account
 * on the first login; anyone else is answered with code 2 and has to go through SignUp.
 */
#include <QRegularExpression>

#include "server/rest/api.h"

namespace Server {
namespace {

// Recorded with the referrer on an account opened with a known referral code; without a code both
// fields keep their defaults.
constexpr int kReferralBonus = 10;

Response AppVersion(Api& api) {
    const Settings& settings = api.settings;
    const QString download = "https://zerinth.example/download";
    const QJsonObject games{{"ludo_status", 1},        {"ludo_message", ""},
                            {"rummy_status", 1},       {"rummy_message", ""},
                            {"poker_status", 0},       {"poker_message", ""},
                            {"rummy_guide_status", 1}, {"rummy_guide_link", api.http.Url("/rummy-guide")}};
    // The maintenance flag follows from the note: with no note it is "N", and any text turns it to
    // "Y" and is sent in the same answer.
    return Success(QJsonObject{{"undermaintenance", settings.maintenanceNote.isEmpty() ? "N" : "Y"},
                               {"value", 1},
                               {"version_code_android", settings.newestVersionCode},
                               {"version_code_ios", settings.newestVersionCode},
                               {"note", settings.maintenanceNote},
                               {"apk_link", download},
                               {"email", "support@zerinth.example"},
                               {"number", "+910000000000"},
                               {"android_link", download},
                               {"apple_link", download},
                               {"apk_fsl_link", download},
                               {"apple_fsl_link", download},
                               {"fsl_game_update", false},
                               {"game_settings", games},
                               {"bot_config", QJsonObject{{"admin_room_fee", settings.houseSharePercent}}},
                               {"toll_free_number", "18000000000"}});
}

Response CheckState(Api& api, const Form& form) {
    // Longitude is x and latitude is y, so the refused region has to be laid out the same way.
    // Text that is not a number reads as 0.
    const QPointF position(form.Text("longitude").toDouble(), form.Text("latitude").toDouble());
    const bool refused = position != QPointF(-1, -1) && api.settings.refusedRegion.contains(position);
    return refused ? Envelope(0, 0, "Zerinth cannot be played from your state.") : Success(1);
}

/// Without a name of the player's own, the account is called after `kind` and a number.
AccountId OpenAccount(Api& api, const Identity& identity, NewAccount account, const QString& kind) {
    // The identity's name steps in only where the player gave none. Emptiness is tested after the
    // cleaning, so a name that comes out of it empty gets the numbered one as well.
    account.name = CleanName(account.name.isEmpty() ? identity.name : account.name);
    // The upper bound is exclusive, so the number has four digits, from 1000 to 9999, as in "Guest
    // 4821".
    if (account.name.isEmpty()) account.name = kind + QString::number(QRandomGenerator::global()->bounded(1000, 10000));
    account.identity = identity.id;
    account.wallets = api.settings.startingWallets;
    return api.store.accounts.Create(account);
}

Response Login(Api& api, const Request& request) {
    const auto identity = api.identities.Holder(request.bearer);
    if (!identity) return Unauthorized();
    // This comes before the test for guests, so that a guest who returns gets the same account
    // back and not a new one.
    if (const auto account = api.store.accounts.FindByIdentity(identity->id)) return Success(account->id);
    if (!identity->IsGuest()) return Envelope(2, 0, "Please sign up.");
    const AccountId id = OpenAccount(api, *identity, {}, "Guest ");
    return id ? Success(id) : Failure("Your account could not be created.");
}

Response SignUp(Api& api, const Request& request) {
    static const QRegularExpression email(R"(\A[^@\s]{1,64}@[^@\s]{1,180}\.[^@\s]{2,24}\z)");
    static const QRegularExpression mobile(R"(\A[0-9]{10}\z)");

    const auto identity = api.identities.Holder(request.bearer);
    if (!identity) return Unauthorized();
    // A repeated request is answered as a success and changes nothing.
    if (api.store.accounts.FindByIdentity(identity->id)) return Success("", "You have an account already.");

    const Form& form = request.form;
    NewAccount account{.name = form.Text("username"), .email = form.Text("email"), .mobile = form.Text("mobile_no")};
    if (!IsEmailAddress(account.email) || !email.match(account.email).hasMatch()) {
        return Failure("Enter a valid e-mail address.");
    }
    if (!mobile.match(account.mobile).hasMatch()) return Failure("Enter a 10-digit mobile number.");
    // The code is optional, but a wrong one stops the sign-up instead of being passed over. No
    // account has been created by then, so the player can simply try again.
    if (const QString code = form.Text("referral_code"); !code.isEmpty()) {
        const auto referrer = api.store.accounts.FindByReferralCode(code);
        if (!referrer) return Failure("That referral code does not exist.");
        account.referrer = referrer->id;
        account.referralBonus = kReferralBonus;
    }
    return OpenAccount(api, *identity, account, "Player ") ? Success("", "Welcome to Zerinth!")
                                                           : Failure("Your account could not be created.");
}

}  // namespace

// The handlers hold `api` by reference, so it has to outlive them.
void AddSignInRoutes(Api& api) {
    api.http.Get("/api/app_version", [&api](const Request&) { return AppVersion(api); });
    api.http.Post("/api/check_state", [&api](const Request& request) { return CheckState(api, request.form); });
    api.http.Post("/api/firebase_login", [&api](const Request& request) { return Login(api, request); });
    api.http.Post("/api/firebase_signup", [&api](const Request& request) { return SignUp(api, request); });
}

}  // namespace Server
