/*
 * Holds stakes while a game runs and shares them out at its end. Plan splits a stake over the
 * wallets and the house, TakeStake books it, Release books parts of it back, and Settle or Refund
 * empties and closes the pot. Each booking has a counterpart in the ledger or the house ledger, so
 * a pot's entries and its open stakes sum to zero. Pay, PostToHouse and Close rely on the caller's
 * transaction to undo them.
 */
#include "server/store/pots.h"

#include "server/store/stakes.h"
#include "server/store/store.h"

namespace Server {
namespace {

/// Takes as much of what is still `wanted` as `available` allows.
int Draw(int& wanted, int available) {
    // With 50 wanted and 30 available, this returns 30 and leaves 20 wanted for the next source.
    const int drawn = std::min(wanted, available);
    wanted -= drawn;
    return drawn;
}

QString Mode(Game game) { return game == Game::Ludo ? "ludo" : "rummy"; }

}  // namespace

// Shares Plan with TakeStake, so both judge the wallets alike. It books nothing, and looks neither
// at a pot nor at an earlier stake.
bool Pots::CanAfford(AccountId account, const PotTerms& terms, int amount) {
    return Plan(account, terms, amount).has_value();
}

PotId Pots::Open(const PotTerms& terms) {
    return _store.database.Number("INSERT INTO pots (game, room, fee, private) VALUES (?, ?, ?, ?) RETURNING id",
                                  {int(terms.game), terms.room, terms.fee, terms.isPrivate});
}

bool Pots::TakeStake(PotId pot, AccountId account, int amount) {
    // The stake row goes in first: an ignored duplicate changes no row, which ends the chain
    // before the wallets are charged. A stake of 0 still leaves a row, and Settle finds the
    // players by those rows. The house pays its part, hence the minus.
    return _store.database.Transact([&] {
        const auto terms = OpenTerms(pot);
        const auto stake = terms ? Plan(account, *terms, amount) : std::nullopt;
        return stake &&
               _store.database.Change(
                   "INSERT OR IGNORE INTO stakes (pot, account, main, win, extra, house) VALUES (?, ?, ?, ?, ?, ?)",
                   {pot, account, stake->own.main, stake->own.win, stake->own.extra, stake->house}) &&
               _store.ledger.Post(account, EntryType::Game, -stake->own, Mode(terms->game), pot) &&
               PostToHouse(pot, "stake", -stake->house);
    });
}

bool Pots::Release(PotId pot, AccountId account, int amount) {
    return _store.database.Transact([&] {
        const auto stake = FindStake(pot, account);
        if (!stake || amount < 0) return false;
        // The reverse of the order of taking, so that a loss falls on bonus money first.
        Stake back;
        // From a stake of 20 extra, 50 main and 20 win, releasing 60 returns 20 win and 40 main,
        // and leaves 20 extra and 10 main. The house's part comes back last.
        back.own.win = Draw(amount, stake->own.win);
        back.own.main = Draw(amount, stake->own.main);
        back.own.extra = Draw(amount, stake->own.extra);
        back.house = Draw(amount, stake->house);
        // Anything left of `amount` means that more was asked for than the stake holds. Releasing
        // 0 passes, as SQLite counts a matched row as changed even if its values stay the same.
        return amount == 0 &&
               _store.database.Change(
                   "UPDATE stakes SET main = main - ?, win = win - ?, extra = extra - ?, house = house - ?"
                   " WHERE pot = ? AND account = ?",
                   {back.own.main, back.own.win, back.own.extra, back.house, pot, account}) &&
               _store.ledger.Post(account, EntryType::Refund, back.own, "refund", pot) &&
               PostToHouse(pot, "refund", back.house);
    });
}

int Pots::Amount(PotId pot) {
    return _store.database.Number("SELECT SUM(main + win + extra + house) FROM stakes WHERE pot = ?", {pot});
}

bool Pots::Settle(PotId pot, const std::vector<Outcome>& outcomes) {
    return _store.database.Transact([&] {
        const auto terms = OpenTerms(pot);
        if (!terms) return false;

        size_t paid = 0;
        qint64 payouts = 0;
        // Walks the stakes, not the outcomes, so that players without an outcome are recorded too.
        for (const auto& row : _store.database.Rows("SELECT account FROM stakes WHERE pot = ?", {pot})) {
            const AccountId account = row[0].toInt();
            const auto listed = std::ranges::find(outcomes, account, &Outcome::account);
            const Outcome outcome = listed == outcomes.end() ? Outcome{account} : *listed;
            if (!Pay(pot, *terms, outcome)) return false;
            // Counts the outcomes that met a stake. One for an account that never staked, or a
            // second one for the same account, leaves `paid` short of the list's size and undoes
            // everything.
            paid += listed != outcomes.end();
            payouts += outcome.payout;
        }
        // Read after the refunds have left the stakes and before Close deletes them. Two stakes of
        // 100 with a payout of 180 give a share of 20; with 30 also refunded, the share would be
        // -10 and Settle refuses.
        const qint64 share = Amount(pot) - payouts;
        return paid == outcomes.size() && share >= 0 && PostToHouse(pot, "share", share) && Close(pot);
    });
}

bool Pots::Pay(PotId pot, const PotTerms& terms, const Outcome& outcome) {
    const auto account = _store.accounts.Find(outcome.account);
    if (!account || outcome.payout < 0 || !Release(pot, outcome.account, outcome.refund)) return false;

    // Release has already lowered the stake, so what remains is what the player really put at
    // risk. Without payout, a stake of 100 with 30 refunded gives a profit of -70.
    const Stake lost = FindStake(pot, outcome.account).value_or(Stake{});
    const int profit = outcome.payout - (account->isHouse ? lost.house : lost.own.Total());
    // The result needs no check: a failed statement makes the surrounding transaction fail.
    _store.database.Change(
        "INSERT INTO games (account, game, room, fee, profit, won, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {outcome.account, int(terms.game), terms.room, terms.fee, profit, outcome.won, _store.now()});
    if (account->isHouse) return PostToHouse(pot, "winnings", outcome.payout);

    _store.rewards.NoteGame(outcome.account, terms.game, outcome.won);
    return _store.ledger.Post(outcome.account, EntryType::Game, {.win = outcome.payout}, Mode(terms.game), pot);
}

bool Pots::Refund(PotId pot) {
    return _store.database.Transact([&] {
        for (const auto& row :
             _store.database.Rows("SELECT account, main + win + extra + house FROM stakes WHERE pot = ?", {pot})) {
            if (!Release(pot, row[0].toInt(), row[1].toInt())) return false;
        }
        return Close(pot);
    });
}

// Each pot is refunded in a transaction of its own, so one failure does not hold back the others.
void Pots::RefundAllOpen() {
    for (const auto& row : _store.database.Rows("SELECT id FROM pots WHERE open")) Refund(row[0].toInt());
}

std::vector<GameRecord> Pots::History(AccountId account, Game game) {
    std::vector<GameRecord> records;
    for (const auto& row : _store.database.Rows(
             "SELECT id, room, fee, profit, won, created_at FROM (SELECT * FROM games WHERE account = ? AND game = ?"
             " ORDER BY id DESC LIMIT ?) ORDER BY id",
             {account, int(game), kHistoryRows})) {
        records.push_back(
            {row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt(), row[4].toBool(), row[5].toLongLong()});
    }
    return records;
}

Tally Pots::TallyOf(AccountId account, Game game) {
    const auto row = _store.database.First("SELECT COUNT(*), SUM(won) FROM games WHERE account = ? AND game = ?",
                                           {account, int(game)});
    return row ? Tally{row->at(0).toInt(), row->at(1).toInt()} : Tally{};
}

std::optional<PotTerms> Pots::OpenTerms(PotId pot) {
    const auto row = _store.database.First("SELECT game, room, fee, private FROM pots WHERE id = ? AND open", {pot});
    if (!row) return {};
    return PotTerms{Game(row->at(0).toInt()), row->at(1).toString(), row->at(2).toInt(), row->at(3).toBool()};
}

std::optional<Pots::Stake> Pots::Plan(AccountId id, const PotTerms& terms, int amount) {
    const auto account = _store.accounts.Find(id);
    if (!account || amount < 0) return {};
    if (account->isHouse) return Stake{.house = amount};

    // Only public Ludo tables look for a listed price. The house adds the difference between
    // `amount` and the price, which must be worked out before Draw lowers `price`.
    const LudoStake* listed = terms.game == Game::Ludo && !terms.isPrivate ? FindLudoStake(amount) : nullptr;
    int price = listed ? listed->price : amount;
    Stake stake{.house = amount - price};
    if (!terms.isPrivate) stake.own.extra = Draw(price, account->wallets.extra);
    stake.own.main = Draw(price, account->wallets.main);
    stake.own.win = Draw(price, account->wallets.win);
    // A remainder means that the wallets fall short. With 20 extra, 50 main and 100 win, a price
    // of 90 takes 20, 50 and 20.
    return price == 0 ? std::optional(stake) : std::nullopt;
}

std::optional<Pots::Stake> Pots::FindStake(PotId pot, AccountId account) {
    const auto row = _store.database.First("SELECT main, win, extra, house FROM stakes WHERE pot = ? AND account = ?",
                                           {pot, account});
    if (!row) return {};
    return Stake{{row->at(0).toInt(), row->at(1).toInt(), row->at(2).toInt()}, row->at(3).toInt()};
}

// Positive amounts are the house's income, negative ones its spending. Zero succeeds without a
// row.
bool Pots::PostToHouse(PotId pot, const char* reason, qint64 amount) {
    return amount == 0 || _store.database.Change("INSERT INTO house_ledger (pot, reason, amount) VALUES (?, ?, ?)",
                                                 {pot, reason, amount});
}

// A pot without stakes may close too, so the first result is not used. The second makes closing a
// closed pot fail.
bool Pots::Close(PotId pot) {
    _store.database.Change("DELETE FROM stakes WHERE pot = ?", {pot});
    return _store.database.Change("UPDATE pots SET open = 0 WHERE id = ? AND open", {pot});
}

}  // namespace Server
