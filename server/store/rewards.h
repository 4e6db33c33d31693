#pragma once

#include <QString>
#include <vector>

#include "server/store/accounts.h"

namespace Server {

struct DailyTask {
    QString key;
    QString description;
    int target;
    int reward;
    int progress = 0;
    bool collected = false;
};

struct Leader {
    Account account;
    int points;
};

inline constexpr int kSpinsPerDay = 5;

/// Daily tasks and gifts, the shop and the leaderboard. Every amount comes from the tables here, and days are local
/// days. Coins go to the main wallet.
class Rewards {
public:
    explicit Rewards(Store& store) : _store(store) {}

    std::vector<DailyTask> Tasks(AccountId account);
    void NoteGame(AccountId account, Game game, bool won);
    void NoteShare(AccountId account);
    /// Pays a finished task, once a day.
    bool CollectTask(AccountId account, const QString& key);

    /// Pays the amount if it is a prize of the wheel and a spin is left today.
    bool ClaimSpin(AccountId account, int prize);
    int SpinsLeft(AccountId account);
    /// Pays the amount if it has not been paid today.
    bool ClaimDailyCoins(AccountId account, int coins);
    /// Pays the bonus into the extra wallet, once a day for each code.
    bool UseCoupon(AccountId account, const QString& code, int bonus);
    bool HasUsedCoupon(AccountId account, const QString& code);

    /// Sells an item at its listed price, which `price` must equal. An item that the account has already costs nothing.
    bool Buy(AccountId account, const QString& category, const QString& item, int price);

    /// The best twenty of those who have played, best first.
    std::vector<Leader> Leaderboard();

private:
    int CountToday(AccountId account, const QString& name);
    int AddToday(AccountId account, const QString& name);
    bool PayLimited(AccountId account, const QString& name, int timesADay, const Wallets& gift);

    Store& _store;
};

}  // namespace Server
