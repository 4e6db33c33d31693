/*
 * Keeps accounts, their pictures and the state of their documents in the store's database, and
 * holds no copy of its own. Lookups by identity or referral code settle on an id and load the row
 * through Find. House players take the lowest ids and people start at kFirstPlayerId, which keeps
 * the two apart. Changes that need several writes run in one transaction, and coins are credited
 * through the ledger. A document waits as InProgress until ReviewDocuments settles it.
 */
#include "server/store/accounts.h"

#include <QRandomGenerator>
#include <QUuid>

#include "server/store/store.h"

namespace Server {
namespace {

constexpr const char* kHouseNames[kAvatarCount] = {"House Arjun", "House Meera", "House Kabir", "House Tara",
                                                   "House Veer",  "House Diya",  "House Rohan", "House Isha"};
constexpr AccountId kFirstPlayerId = 100001;

// Ids go round the avatars in turn. With eight of them, id 1 gets number 0, id 8 number 7 and id 9
// number 0 again.
QString AvatarPath(AccountId id) { return QString("avatars/%1.png").arg((id - 1) % kAvatarCount); }

QString NewReferralCode() {
    // Leaves out I, O, 0 and 1, which are easily misread. The letters are all capitals, which
    // FindByReferralCode relies on. The 32 characters give 32^8 codes, about a million million.
    constexpr QLatin1StringView letters("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString code;
    while (code.size() < 8) code += letters[QRandomGenerator::system()->bounded(letters.size())];
    return code;
}

}  // namespace

// Returns the new id, or 0 if any step failed.
AccountId Accounts::Create(const NewAccount& account) {
    Database& database = _store.database;
    AccountId id = 0;
    const bool created = database.Transact([&] {
        // With only eight house players stored, the query gives 9 and the minimum lifts it to
        // 100001; the next person gets 100002. Reading the highest id in the same transaction as
        // the insert ties the two together.
        id = std::max<AccountId>(database.Number("SELECT MAX(id) + 1 FROM accounts"), kFirstPlayerId);
        // A referrer of 0 becomes NULL, so an account that nobody referred matches no one's list
        // in Referrals.
        database.Change(
            "INSERT INTO accounts (id, identity, name, email, mobile, picture, referral_code, referrer, referral_bonus)"
            " VALUES (?, NULLIF(?, ''), ?, ?, ?, ?, ?, NULLIF(?, 0), ?)",
            {id, account.identity, account.name, account.email, account.mobile, AvatarPath(id), NewReferralCode(),
             account.referrer, account.referralBonus});
        // The newcomer and the referrer each get the same amount in the extra wallet. Without a
        // referrer the bonus is 0, whatever the account asks for.
        const Wallets bonus{.extra = account.referrer ? account.referralBonus : 0};
        // The account row is in place before anything is posted to it. The first posting to fail
        // skips the rest and makes the whole transaction report failure.
        return _store.ledger.Post(id, EntryType::Bonus, account.wallets, "welcome") &&
               _store.ledger.Post(id, EntryType::Referral, bonus, "referral") &&
               _store.ledger.Post(account.referrer, EntryType::Referral, bonus, "referral");
    });
    // The block sets id before its writes, so id alone does not show that they succeeded.
    return created ? id : 0;
}

// The fields are read by position, so the numbers below must follow the order of the selected
// columns, from identity at 0 to extra at 11.
std::optional<Account> Accounts::Find(AccountId id) {
    const auto found = _store.database.First(
        "SELECT identity, house, name, email, mobile, picture, referral_code, push, offers_seen, main, win, extra"
        " FROM accounts WHERE id = ?",
        {id});
    if (!found) return {};
    const Database::Row& row = *found;
    // The row holds a relative path, to an avatar or an upload, and pictureBase is put before it
    // on each read. The base can thus change without touching the rows.
    return Account{.id = id,
                   .identity = row[0].toString(),
                   .isHouse = row[1].toBool(),
                   .name = row[2].toString(),
                   .email = row[3].toString(),
                   .mobile = row[4].toString(),
                   .imageUrl = _store.pictureBase + row[5].toString(),
                   .referralCode = row[6].toString(),
                   .wantsPush = row[7].toBool(),
                   .hasSeenOffers = row[8].toBool(),
                   .wallets = {row[9].toInt(), row[10].toInt(), row[11].toInt()}};
}

std::optional<Account> Accounts::FindByIdentity(const QString& identity) {
    return Find(_store.database.Number("SELECT id FROM accounts WHERE identity = ?", {identity}));
}

// Codes are stored in capitals, so one typed in small letters still matches. House players have
// codes too, but cannot be found by them.
std::optional<Account> Accounts::FindByReferralCode(const QString& code) {
    return Find(
        _store.database.Number("SELECT id FROM accounts WHERE referral_code = ? AND NOT house", {code.toUpper()}));
}

// The lowest ids come first, so past kHistoryRows it is the newest accounts that are left out. The
// bonus comes from the referred person's own row, as recorded at sign-up, so a later change of the
// offer does not alter it.
std::vector<Referral> Accounts::Referrals(AccountId id) {
    std::vector<Referral> referrals;
    for (const auto& row :
         _store.database.Rows("SELECT id, name, (SELECT COUNT(*) FROM games WHERE account = accounts.id),"
                              " referral_bonus FROM accounts WHERE referrer = ? ORDER BY id LIMIT ?",
                              {id, kHistoryRows})) {
        referrals.push_back({row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt()});
    }
    return referrals;
}

// Skips ids that have no row, so the list is empty until AddHousePlayers has run.
std::vector<Account> Accounts::HousePlayers() {
    std::vector<Account> players;
    for (AccountId id = 1; id <= kAvatarCount; ++id) {
        if (const auto player = Find(id)) players.push_back(*player);
    }
    return players;
}

// Can run again at any time: a row that exists is ignored and keeps its name, picture and code,
// and the new code drawn for it is dropped.
void Accounts::AddHousePlayers() {
    for (AccountId id = 1; id <= kAvatarCount; ++id) {
        _store.database.Change(
            "INSERT OR IGNORE INTO accounts (id, house, name, picture, referral_code) VALUES (?, 1, ?, ?, ?)",
            {id, kHouseNames[id - 1], AvatarPath(id), NewReferralCode()});
    }
}

bool Accounts::SetWantsPush(AccountId id, bool wanted) {
    return _store.database.Change("UPDATE accounts SET push = ? WHERE id = ?", {wanted, id});
}

bool Accounts::MarkOffersSeen(AccountId id) {
    return _store.database.Change("UPDATE accounts SET offers_seen = 1 WHERE id = ?", {id});
}

// Each upload gets a new random path, so a picture cached under the old address is not shown in
// place of the new one. The transaction keeps the account from pointing at a path whose image was
// not stored.
bool Accounts::SetPicture(AccountId id, const QByteArray& png) {
    Database& database = _store.database;
    const QString path = "pictures/" + QUuid::createUuid().toString(QUuid::Id128) + ".png";
    return database.Transact([&] {
        return database.Change("REPLACE INTO pictures (account, path, png) VALUES (?, ?, ?)", {id, path, png}) &&
               database.Change("UPDATE accounts SET picture = ? WHERE id = ?", {path, id});
    });
}

// Gives an empty array for a path that is not stored.
QByteArray Accounts::Picture(const QString& path) {
    const auto row = _store.database.First("SELECT png FROM pictures WHERE path = ?", {path});
    return row ? row->front().toByteArray() : QByteArray();
}

// A document without a row has the default state. Document and Verification are stored as numbers,
// so renumbering either would change what existing rows mean.
DocumentState Accounts::State(AccountId id, Document document) {
    const auto row = _store.database.First("SELECT status, message FROM documents WHERE account = ? AND kind = ?",
                                           {id, int(document)});
    return row ? DocumentState{Verification(row->at(0).toInt()), row->at(1).toString()} : DocumentState{};
}

// Stamps the current time on every call, and ReviewDocuments measures the wait from that stamp.
bool Accounts::SetState(AccountId id, Document document, const DocumentState& state) {
    return _store.database.Change(
        "REPLACE INTO documents (account, kind, status, message, submitted_at) VALUES (?, ?, ?, ?, ?)",
        {id, int(document), int(state.status), state.message, _store.now()});
}

// Settles what was submitted at or before submittedBy: with 95, a document stamped 95 is settled
// and one stamped 96 waits. Updating and returning in one statement names exactly the rows that
// changed. An account appears once for each of its documents settled.
std::vector<AccountId> Accounts::ReviewDocuments(qint64 submittedBy, const DocumentState& verdict) {
    std::vector<AccountId> owners;
    for (const auto& row : _store.database.Rows(
             "UPDATE documents SET status = ?, message = ? WHERE status = ? AND submitted_at <= ? RETURNING account",
             {int(verdict.status), verdict.message, int(Verification::InProgress), submittedBy})) {
        owners.push_back(row[0].toInt());
    }
    return owners;
}

// Starts the wait afresh for documents still in progress, so ReviewDocuments passes them over
// until its limit reaches the new time.
void Accounts::RequeueDocuments() {
    _store.database.Change("UPDATE documents SET submitted_at = ? WHERE status = ?",
                           {_store.now(), int(Verification::InProgress)});
}

}  // namespace Server
