/*
 * Checks the store of accounts, pots and wallets without a server in front of it. Stakes move from
 * wallets into an open pot, which is then settled or refunded once, and after each StoreTest the
 * ledger must still add up. The audit test goes the other way: it changes the database behind the
 * store's back and expects the same check to notice.
 */
#include "server/store/store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace Server {
namespace {

class StoreTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(store->ledger.Check().AddsUp()); }

    AccountId Player(const Wallets& wallets) { return store->accounts.Create({"Asha", wallets}); }
    Wallets WalletsOf(AccountId id) { return store->accounts.Find(id)->wallets; }
    AccountId HousePlayer() { return store->accounts.HousePlayers().front().id; }
    // Opens a pot and takes the same stake from each player. A refused stake fails the test but
    // does not stop it.
    PotId Pot(const PotTerms& terms, int stake, std::initializer_list<AccountId> players) {
        const PotId pot = store->pots.Open(terms);
        for (AccountId player : players) EXPECT_TRUE(store->pots.TakeStake(pot, player, stake));
        return pot;
    }

    // Declared before the store, so that the folder exists when the store opens in it and is
    // removed after the store is gone.
    QTemporaryDir folder;
    std::optional<Store> store{folder.path()};
};

TEST_F(StoreTest, SettlesAPotOnceAndRecordsTheGame) {
    // The winner's stake of 100 empties the first wallet (60) and the third (10) before it takes
    // 30 from the second, which leaves 70 there.
    const AccountId winner = Player({60, 100, 10}), loser = Player({100});
    const PotId pot = Pot({Game::Ludo, "T1", 100}, 100, {winner, loser, HousePlayer()});
    EXPECT_EQ(WalletsOf(winner), (Wallets{0, 70, 0}));
    EXPECT_EQ(store->ledger.Check().openPots, 300);

    const std::vector<Outcome> outcomes{{.account = winner, .payout = 270, .won = true}};
    EXPECT_TRUE(store->pots.Settle(pot, outcomes));
    EXPECT_FALSE(store->pots.Settle(pot, outcomes));
    EXPECT_FALSE(store->pots.Refund(pot));

    // The payout goes to the second wallet: 70 + 270 = 340. The house keeps the other 30 of the
    // 300 but has lost the 100 that its own player staked.
    EXPECT_EQ(WalletsOf(winner), (Wallets{0, 340, 0}));
    EXPECT_EQ(store->ledger.Check().house, 30 - 100);
    EXPECT_EQ(store->pots.History(winner, Game::Ludo).at(0).profit, 170);
    EXPECT_EQ(store->pots.History(loser, Game::Ludo).at(0).profit, -100);
    EXPECT_EQ(store->rewards.Leaderboard().at(0).account.id, winner);
    EXPECT_EQ(store->rewards.Tasks(loser).at(0).progress, 1);
}

TEST_F(StoreTest, ReturnsTheHeldPartOfARummyStakeToWhereItCameFrom) {
    const AccountId player = Player({50, 100, 10}), house = HousePlayer();
    const PotId pot = Pot({Game::Rummy, "H1", 1}, 80, {player, house});
    // The stake of 80 came as 50, 20 and 10 from the three wallets. Of the 60 released, 20 return
    // to the second and 40 to the first; the 10 of the third stay at stake.
    EXPECT_TRUE(store->pots.Release(pot, player, 60));
    EXPECT_EQ(WalletsOf(player), (Wallets{40, 100, 0}));

    // The pot holds 160 - 60 = 100 and pays 98. The house gets its 80 back, the 18 won and the 2
    // left over, so it gains the 20 that the player lost.
    EXPECT_TRUE(store->pots.Settle(pot, {{.account = house, .refund = 80, .payout = 18, .won = true}}));
    EXPECT_EQ(store->pots.History(player, Game::Rummy).at(0).profit, -20);
    EXPECT_EQ(store->ledger.Check().house, 20);
}

TEST_F(StoreTest, ARefusedSettlementChangesNothing) {
    const AccountId a = Player({100}), b = Player({100}), stranger = Player({100});
    const PotId pot = Pot({Game::Ludo, "T1", 50}, 50, {a, b});
    int notices = 0;
    // Set once the stakes are taken, so that it counts notices from the refused settlements alone.
    store->onWalletChange = [&](AccountId) { ++notices; };

    // The pot holds 100, of which a staked 50. In turn: a payout above the pot, a refund above the
    // stake, a negative payout, 101 in sum, an account without a stake, and one account named
    // twice.
    const std::vector<Outcome> refused[] = {{{a, 0, 101}}, {{a, 51, 0}},        {{a, 0, -1}},
                                            {{a, 50, 51}}, {{stranger, 0, 10}}, {{a, 0, 10}, {a, 0, 10}}};
    for (const auto& outcomes : refused) EXPECT_FALSE(store->pots.Settle(pot, outcomes));

    EXPECT_EQ(store->pots.Amount(pot), 100);
    EXPECT_EQ(WalletsOf(a), Wallets{50});
    EXPECT_TRUE(store->pots.History(a, Game::Ludo).empty());
    EXPECT_EQ(notices, 0);
}

TEST_F(StoreTest, TakesAStakeOnlyOnceAndOnlyFromWalletsThatCount) {
    const AccountId player = Player({200, 0, 25});
    const PotId friends = store->pots.Open({Game::Ludo, "123456", 225, true});
    EXPECT_FALSE(store->pots.TakeStake(friends, player, 225));
    EXPECT_FALSE(store->pots.TakeStake(friends, player, -5));
    EXPECT_TRUE(store->pots.TakeStake(friends, player, 10));
    // Refused although the wallets could pay it, because this player already has a stake in the
    // pot.
    EXPECT_FALSE(store->pots.TakeStake(friends, player, 10));
    EXPECT_TRUE(store->pots.Refund(friends));

    const PotId offer = Pot({Game::Ludo, "T1", 250}, 250, {player});
    EXPECT_EQ(WalletsOf(player), Wallets{});
    EXPECT_EQ(store->pots.Amount(offer), 250);
}

TEST_F(StoreTest, RefundsOpenPotsAtTheNextStart) {
    const Wallets before{100, 200, 30};
    const AccountId player = Player(before);
    Pot({Game::Ludo, "T1", 250}, 250, {player, HousePlayer()});
    // The first restart returns the stake to the very wallets it came from, and the second shows
    // that it is not returned twice. emplace destroys the old store before it opens the new one on
    // the same folder.
    for (int restart = 0; restart < 2; ++restart) {
        store.emplace(folder.path());
        EXPECT_EQ(WalletsOf(player), before);
        EXPECT_EQ(store->ledger.Check().house, 0);
    }
}

TEST_F(StoreTest, PrivateCodesBelongToOneGameAndExpire) {
    const QString code = store->privateTables.Create({Game::Rummy, Player({}), 6, 5});
    EXPECT_EQ(store->privateTables.Find(Game::Rummy, code).value().fee, 5);
    EXPECT_FALSE(store->privateTables.Find(Game::Ludo, code));
    // Moves the store's time two days on, past the life of the code.
    store->now = [] { return QDateTime::currentDateTime().addDays(2).toMSecsSinceEpoch(); };
    EXPECT_FALSE(store->privateTables.Find(Game::Rummy, code));
}

TEST(AuditTest, NoticesMoneyThatNoTransactionExplains) {
    // The first change moves 1 between two wallets and keeps their sum, so a check of totals alone
    // would miss it.
    for (const char* tampering :
         {"UPDATE accounts SET main = main - 1, win = win + 1 WHERE NOT house", "UPDATE stakes SET main = main + 1",
          "UPDATE pots SET open = 0", "INSERT INTO house_ledger (pot, reason, amount) VALUES (1, 'share', 1)"}) {
        // Each change gets a fresh store outside StoreTest, whose TearDown would fail on a ledger
        // that does not add up.
        Store store;
        store.pots.TakeStake(store.pots.Open({}), store.accounts.Create({"Asha", {100}}), 10);
        ASSERT_TRUE(store.ledger.Check().AddsUp());
        store.database.Change(tampering);
        EXPECT_FALSE(store.ledger.Check().AddsUp()) << tampering;
    }
}

}  // namespace
}  // namespace Server
