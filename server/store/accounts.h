#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "server/store/types.h"

namespace Server {

inline constexpr int kAvatarCount = 8;

struct Account {
    AccountId id = 0;
    /// The sign-in identity that owns the account; empty for a house player.
    QString identity;
    bool isHouse = false;
    QString name;
    QString email;
    QString mobile;
    QString imageUrl;
    QString referralCode;
    bool wantsPush = true;
    bool hasSeenOffers = false;
    Wallets wallets;

    /// What a seat shows. A house player has no wallets, and shows the float that the house gives it.
    int Chips() const { return isHouse ? 5000 : wallets.Total(); }
};

struct NewAccount {
    QString name;
    Wallets wallets;
    QString identity;
    QString email;
    QString mobile;
    /// Both sides of a referral get the bonus.
    AccountId referrer = 0;
    int referralBonus = 0;
};

struct Referral {
    AccountId id;
    QString name;
    int matches;
    int bonus;
};

enum class Document { Pan, Bank };
enum class Verification { Unverified = 1, InProgress, Verified, Rejected };

struct DocumentState {
    Verification status = Verification::Unverified;
    QString message;
};

class Accounts {
public:
    explicit Accounts(Store& store) : _store(store) {}

    /// The new account's id, or 0.
    AccountId Create(const NewAccount& account);
    std::optional<Account> Find(AccountId id);
    std::optional<Account> FindByIdentity(const QString& identity);
    std::optional<Account> FindByReferralCode(const QString& code);
    /// The first kHistoryRows.
    std::vector<Referral> Referrals(AccountId id);

    /// Eight accounts, named as the house's. Each may sit at any number of tables.
    std::vector<Account> HousePlayers();
    void AddHousePlayers();

    bool SetWantsPush(AccountId id, bool wanted);
    bool MarkOffersSeen(AccountId id);
    /// Each picture gets a new path, so that no cache shows the one before.
    bool SetPicture(AccountId id, const QByteArray& png);
    QByteArray Picture(const QString& path);

    /// Only a document's state is kept, never the document or the bank details.
    DocumentState State(AccountId id, Document document);
    bool SetState(AccountId id, Document document, const DocumentState& state);
    /// Gives every document that has waited since then its verdict, and returns their owners.
    std::vector<AccountId> ReviewDocuments(qint64 submittedBy, const DocumentState& verdict);
    /// Counts every waiting document as submitted now.
    void RequeueDocuments();

private:
    Store& _store;
};

}  // namespace Server
