/*
 * Pays out tasks, wheel spins, daily coins and coupons, sells items and ranks players. The daily
 * limits share one table of counters, keyed by account, day and name: AddToday raises a counter,
 * CountToday reads it, and PayLimited ties a counter to a payment. Pots reports finished games
 * through NoteGame, inside the transaction that settles them.
 */
#include "server/store/rewards.h"

#include "server/store/store.h"

namespace Server {
namespace {

// The numbers are the target and the reward. The keys double as counter names, so NoteGame and
// NoteShare must use the same ones.
const DailyTask kTasks[] = {
    {"play_ludo", "Play an online game of Ludo", 1, 20},
    {"play_rummy", "Play 3 hands of Rummy", 3, 30},
    {"win_games", "Win 2 online games", 2, 50},
    {"share_app", "Share Zerinth with a friend", 1, 10},
};

constexpr int kWheelPrizes[] = {5, 20, 10, 50, 2, 25, 15, 100};

struct Item {
    const char* category;
    const char* name;
    int price;
};
constexpr Item kItems[] = {
    {"Character", "Boy", 0}, {"Character", "Girl", 0}, {"Character", "Ninja", 200}, {"Character", "Tiger", 500}};

// A win earns both: three games with one win make 3 * 10 + 40 = 70 points.
constexpr int kPointsForPlaying = 10;
constexpr int kPointsForWinning = 40;

// The prefix keeps the count of collections apart from the task's progress, which is counted under
// the bare key.
QString RewardOf(const QString& task) { return "task " + task; }

// The date is in the server's local time, so the counters start afresh at its midnight.
qint64 Today(const Store& store) { return QDateTime::fromMSecsSinceEpoch(store.now()).date().toJulianDay(); }

}  // namespace

std::vector<DailyTask> Rewards::Tasks(AccountId account) {
    std::vector<DailyTask> tasks(std::begin(kTasks), std::end(kTasks));
    for (DailyTask& task : tasks) {
        // Five hands of Rummy against a target of 3 show as 3.
        task.progress = std::min(CountToday(account, task.key), task.target);
        task.collected = CountToday(account, RewardOf(task.key)) > 0;
    }
    return tasks;
}

void Rewards::NoteGame(AccountId account, Game game, bool won) {
    AddToday(account, game == Game::Ludo ? "play_ludo" : "play_rummy");
    if (won) AddToday(account, "win_games");
}

void Rewards::NoteShare(AccountId account) { AddToday(account, "share_app"); }

bool Rewards::CollectTask(AccountId account, const QString& key) {
    const auto task = std::ranges::find(kTasks, key, &DailyTask::key);
    return task != std::end(kTasks) && CountToday(account, key) >= task->target &&
           PayLimited(account, RewardOf(key), 1, {.main = task->reward});
}

bool Rewards::ClaimSpin(AccountId account, int prize) {
    return std::ranges::count(kWheelPrizes, prize) > 0 && PayLimited(account, "wheel", kSpinsPerDay, {.main = prize});
}

int Rewards::SpinsLeft(AccountId account) { return std::max(0, kSpinsPerDay - CountToday(account, "wheel")); }

bool Rewards::ClaimDailyCoins(AccountId account, int coins) {
    return coins > 0 && PayLimited(account, "daily coins", 1, {.main = coins});
}

bool Rewards::UseCoupon(AccountId account, const QString& code, int bonus) {
    return PayLimited(account, "coupon " + code, 1, {.extra = bonus});
}

bool Rewards::HasUsedCoupon(AccountId account, const QString& code) {
    return CountToday(account, "coupon " + code) > 0;
}

bool Rewards::Buy(AccountId account, const QString& category, const QString& item, int price) {
    const bool listed = std::ranges::any_of(kItems, [&](const Item& offered) {
        return category == offered.category && item == offered.name && price == offered.price;
    });
    return listed && _store.database.Transact([&] {
        // An item already owned is ignored by the INSERT, and the purchase succeeds without a
        // second charge. If the wallet cannot pay, the new item is undone as well.
        const bool isNew = _store.database.Change(
            "INSERT OR IGNORE INTO items (account, category, name) VALUES (?, ?, ?)", {account, category, item});
        return !isNew || _store.ledger.Post(account, EntryType::Other, {.main = -price}, "shop");
    });
}

std::vector<Leader> Rewards::Leaderboard() {
    std::vector<Leader> leaders;
    // On equal points, the account whose latest game came earlier ranks higher.
    for (const auto& row : _store.database.Rows("SELECT account, SUM(? + won * ?) AS points FROM games"
                                                " GROUP BY account ORDER BY points DESC, MAX(id) LIMIT 20",
                                                {kPointsForPlaying, kPointsForWinning})) {
        if (const auto account = _store.accounts.Find(row[0].toInt())) leaders.push_back({*account, row[1].toInt()});
    }
    return leaders;
}

int Rewards::CountToday(AccountId account, const QString& name) {
    return _store.database.Number("SELECT count FROM daily_counts WHERE account = ? AND day = ? AND name = ?",
                                  {account, Today(_store), name});
}

int Rewards::AddToday(AccountId account, const QString& name) {
    // One statement starts the counter at 1 or raises it, and returns the new value.
    return _store.database.Number(
        "INSERT INTO daily_counts (account, day, name, count) VALUES (?, ?, ?, 1)"
        " ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count",
        {account, Today(_store), name});
}

bool Rewards::PayLimited(AccountId account, const QString& name, int timesADay, const Wallets& gift) {
    return _store.database.Transact([&] {
        // Counts first, then pays. With a limit of 1, a second claim raises the counter to 2, is
        // refused, and the rollback sets it back to 1. A refused payment likewise gives the
        // attempt back.
        return AddToday(account, name) <= timesADay && _store.ledger.Post(account, EntryType::Bonus, gift, name);
    });
}

}  // namespace Server
