/*
 * Checks who may log in to the game zone and answers the commands that players send from the
 * lobby. Authenticate turns a token into an account, Welcome puts the user into the room, and
 * Authorize judges the requests that follow. The handlers take the account from the user, ask the
 * store and send the result to that user. Two things go out unasked: the waiting counts, broadcast
 * from a timer, and the profile, which SyncProfile also sends when other code calls it.
 */
#include "server/lobby/lobby.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedValueRollback>

#include "server/rest/offers.h"

namespace Server {
namespace {

constexpr int kBadTokenCode = 3;
constexpr int kStoppedCode = 203;

QString Text(const SFSObject& parameters, const char* key) { return GetText(parameters, key).value_or(QString()); }

/// A list travels as one text.
std::string JsonText(const QJsonArray& rows) {
    return QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

// `_announcedCounts` starts from WaitingCounts while `waiting` is still unset, so it holds an
// empty list. The first tick that finds anything else broadcasts it.
Lobby::Lobby(Zone& zone, Store& store, Identities& identities, const Settings& settings)
    : _zone(zone),
      _store(store),
      _identities(identities),
      _settings(settings),
      _room(zone.CreateRoom({.name = "The Lobby"})),
      _announcedCounts(WaitingCounts()) {
    zone.authenticate = [this](const SFSObject& parameters) { return Authenticate(parameters); };
    zone.authorize = [this](User& user, Room* room, const QString&, const SFSObject& parameters) {
        return Authorize(user, room, parameters);
    };
    zone.onLogin = [this](User& user) { Welcome(user); };
    zone.GetClock().Every(this, 0.5, [this] { AnnounceWaitingCounts(); });

    // A new command needs a method of this signature and a row here. The two profile commands
    // share one handler.
    const std::pair<const char*, void (Lobby::*)(User&, const SFSObject&)> commands[] = {
        {"control.join_lobby", &Lobby::Enter},
        {"control.sync_profile", &Lobby::SendProfile},
        {"control.sync_profile_reload", &Lobby::SendProfile},
        {"control.chips", &Lobby::SendChips},
        {"control.get_daily_task", &Lobby::SendTasks},
        {"control.leaderboard", &Lobby::SendLeaderboard},
        {"control.collect_task_reward", &Lobby::CollectTask},
        {"control.add_coins", &Lobby::ClaimSpin},
        {"control.app_share", &Lobby::NoteShare},
        {"control.unlock_item", &Lobby::UnlockItem},
    };
    for (const auto& [name, run] : commands) _room.Handle(name, std::bind_front(run, this));
}

// The maintenance note is checked before the token, so while it is set nobody gets in and no token
// is looked up. The name in the verdict is the account id in decimal, which OnlineUser relies on
// to find the user.
LoginVerdict Lobby::Authenticate(const SFSObject& parameters) {
    if (!_settings.maintenanceNote.isEmpty()) return {.errorCode = kStoppedCode};
    const auto account = _identities.AccountOf(Text(parameters, "token"));
    if (!account) return {.errorCode = kBadTokenCode, .errorParameters = {"Please sign in again."}};
    return {QString::number(account->id)};
}

bool Lobby::Authorize(User& user, const Room* room, const SFSObject& parameters) {
    // The requests to join a table go to the zone and carry no token; the login vouches for them.
    if (!room && !parameters.ContainsKey("token")) return true;
    // A token that comes along must belong to the account that logged in. Another player's valid
    // token fails here just as an unknown one does.
    const auto account = _identities.AccountOf(Text(parameters, "token"));
    if (account && account->id == AccountOf(user)) return true;
    // Dropping only the command would leave the client waiting for its answer; this sends it back to sign in.
    user.Kick();
    return false;
}

// The order matters: the user enters the lobby, then `rejoin` may put them back at their table,
// and only then does "room_joined" report the outcome. With no table, or with `rejoin` unset, both
// flags are false.
void Lobby::Welcome(User& user) {
    _room.Join(user);
    const std::optional<Rejoined> table = rejoin ? rejoin(user) : std::nullopt;
    user.Send("room_joined", {{"rejoined", table.has_value()}, {"isPrivate", table && table->isPrivate}});
}

void Lobby::Enter(User& user, const SFSObject&) {
    // Goes out before the daily coins are claimed and with "collectable" false, so it shows the
    // balance without them.
    SyncProfile(AccountOf(user));
    // AnnounceWaitingCounts broadcasts only changes, so without this a newcomer would see no
    // counts until the next one.
    user.Send("waiting_count", WaitingCounts());
    if (const auto message = notice ? notice(AccountOf(user)) : std::nullopt) {
        user.Send("table_notice", {{"message", *message}});
    }

    // The flag must be up before the claim, because LocalServer ties a wallet change to
    // SyncProfile, and the profile sent for this payment has to say "collectable". The rollback
    // restores the flag when Enter returns, whether or not coins were paid.
    const QScopedValueRollback paying(_isPayingGift, true);
    if (_store.rewards.ClaimDailyCoins(AccountOf(user), _settings.dailyCoins)) {
        user.Send("show_collect", {{"coins", _settings.dailyCoins}});
    }
}

void Lobby::SyncProfile(AccountId id) {
    // The zone is asked first, so for a player who is offline no account is read and nothing is
    // sent.
    User* user = OnlineUser(id);
    const auto account = user ? _store.accounts.Find(id) : std::nullopt;
    if (!account) return;

    const Identity identity = _identities.Find(account->identity).value_or(Identity{});
    // Keeping the last ten characters drops a country code: "+15550123456" becomes "5550123456". A
    // saved mobile number counts as verified only if it equals this short form.
    const QString phone = identity.PhoneNumber().right(10);
    // An address saved on the account goes before the one from the sign-in identity. It counts as
    // verified if its lower-case form equals the identity's address, which is compared as it
    // stands.
    const QString email = account->email.isEmpty() ? identity.email : account->email;
    const QString mobile = account->mobile.isEmpty() ? phone : account->mobile;
    const DocumentState pan = _store.accounts.State(id, Document::Pan);
    const DocumentState bank = _store.accounts.State(id, Document::Bank);
    const Tally ludo = _store.pots.TallyOf(id, Game::Ludo);
    const Tally rummy = _store.pots.TallyOf(id, Game::Rummy);
    user->Send("sync_profile", {{"numeric_id", id},
                                {"displayName", account->name},
                                {"imageUrl", account->imageUrl},
                                {"mainWallet", account->wallets.main},
                                {"winWallet", account->wallets.win},
                                {"extraWallet", account->wallets.extra},
                                {"email", email},
                                {"mobile", mobile},
                                {"email_verified", !email.isEmpty() && email.toLower() == identity.email},
                                {"otp_verified", !mobile.isEmpty() && mobile == phone},
                                {"referral_code", account->referralCode},
                                {"total_match", ludo.played},
                                {"total_win", ludo.won},
                                {"rummy_total_match", rummy.played},
                                {"rummy_total_win", rummy.won},
                                {"pan_status", int(pan.status)},
                                {"pan_message", pan.message},
                                {"bank_status", int(bank.status)},
                                {"bank_message", bank.message},
                                {"notificationCount", account->hasSeenOffers ? 0 : kOfferCount},
                                {"spinsLeft", _store.rewards.SpinsLeft(id)},
                                {"collectable", _isPayingGift}});
}

void Lobby::SendProfile(User& user, const SFSObject&) { SyncProfile(AccountOf(user)); }

void Lobby::SendChips(User& user, const SFSObject&) {
    const auto account = _store.accounts.Find(AccountOf(user));
    if (!account) return;
    // The Rummy table reads a double, the Ludo table an int.
    const bool atRummy = user.Rooms().back()->Settings().group == "Rummy";
    // The last room in the user's list decides the type, so the list must not be empty; Welcome
    // has joined the user to the lobby.
    user.Send("chips", {{"chips", atRummy ? SFSValue(double(account->Chips())) : SFSValue(account->Chips())}});
}

void Lobby::SendTasks(User& user, const SFSObject&) {
    QJsonArray rows;
    for (const DailyTask& task : _store.rewards.Tasks(AccountOf(user))) {
        rows << QJsonObject{{"taskKey", task.key},         {"description", task.description},
                            {"progress", task.progress},   {"completed", task.progress >= task.target},
                            {"collected", task.collected}, {"reward", task.reward},
                            {"target", task.target}};
    }
    user.Send("get_daily_task", {{"value", JsonText(rows)}});
}

void Lobby::SendLeaderboard(User& user, const SFSObject&) {
    QJsonArray rows;
    for (const auto& [account, points] : _store.rewards.Leaderboard()) {
        // Other players' identities and wallets are not the asker's to know.
        rows << QJsonObject{{"id", account.id}, {"userName", account.name}, {"firebaseUserId", ""},
                            {"coins", 0},       {"points", points},         {"profileUrl", account.imageUrl}};
    }
    user.Send("leaderboard", {{"value", JsonText(rows)}});
}

void Lobby::CollectTask(User& user, const SFSObject& parameters) {
    _store.rewards.CollectTask(AccountOf(user), Text(parameters, "taskKey"));
    SendTasks(user, {});
}

// Every claim has its own answer, so that the wheel never takes another message or a later wallet for its outcome.
void Lobby::ClaimSpin(User& user, const SFSObject& parameters) {
    const AccountId account = AccountOf(user);
    const int coins = parameters.GetInt("coins").value_or(0);
    // Read before the claim, which may itself use up a spin. If the claim fails, this tells a
    // wrong prize from a used-up allowance.
    const bool hadSpins = _store.rewards.SpinsLeft(account) > 0;
    SFSObject answer{{"coins", coins}};
    if (!_store.rewards.ClaimSpin(account, coins)) {
        answer.Put("fail", true);
        answer.Put("message",
                   hadSpins ? "The wheel has no such prize." : "No prizes are left today. Come back tomorrow!");
    }
    // Read again after the claim, so the answer shows what is left now, on failure as well as on
    // success.
    answer.Put("spinsLeft", _store.rewards.SpinsLeft(account));
    user.Send("add_coins", answer);
}

void Lobby::NoteShare(User& user, const SFSObject& parameters) {
    const QString type = Text(parameters, "type");
    if (type != "facebook" && type != "whatsapp") return;
    _store.rewards.NoteShare(AccountOf(user));
    // The task list may lie open below the share buttons.
    SendTasks(user, {});
}

void Lobby::UnlockItem(User& user, const SFSObject& parameters) {
    const QString category = Text(parameters, "category"), item = Text(parameters, "subcategory");
    SFSObject reply{{"category", category}, {"subcategory", item}};
    // A missing price goes in as -1, so it cannot pass for an item offered at 0. A successful
    // reply has no "fail" entry at all, not one set to false.
    if (!_store.rewards.Buy(AccountOf(user), category, item, parameters.GetInt("coins").value_or(-1))) {
        reply.Put("fail", true);
    }
    user.Send("unlock_item", reply);
}

// Must work while `waiting` is unset, since the constructor calls it. The rows become text in the
// order they come, so a mere change of order also counts as a change in AnnounceWaitingCounts.
SFSObject Lobby::WaitingCounts() const {
    QJsonArray rows;
    for (const Tables::Waiting& row : waiting ? waiting() : std::vector<Tables::Waiting>()) {
        rows << QJsonObject{{"players", row.seats}, {"roomFee", row.fee}, {"count", row.people}};
    }
    return {{"data", JsonText(rows)}};
}

void Lobby::AnnounceWaitingCounts() {
    const SFSObject counts = WaitingCounts();
    if (counts == _announcedCounts) return;
    _announcedCounts = counts;
    _room.Broadcast("waiting_count", counts);
}

// A user whom the zone still knows but who is not online counts as absent, so callers need only
// test for null.
User* Lobby::OnlineUser(AccountId account) const {
    User* user = _zone.FindUser(QString::number(account));
    return user && user->IsOnline() ? user : nullptr;
}

}  // namespace Server
