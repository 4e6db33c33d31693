#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "server/store/types.h"

namespace Server {

/// What one game of Ludo, or one hand of Rummy, is played for.
struct PotTerms {
    Game game = Game::Ludo;
    /// The code that the game histories show.
    QString room;
    /// Ludo's entry fee, or Rummy's point value.
    int fee = 0;
    /// A private table takes no bonus money and has no offer prices.
    bool isPrivate = false;
};

/// What a player takes out of a pot.
struct Outcome {
    AccountId account = 0;
    /// The part of the player's own stake that was only held. It returns to the wallets that it came from.
    int refund = 0;
    /// Winnings, paid into the win wallet.
    int payout = 0;
    bool won = false;
};

struct GameRecord {
    int id;
    QString room;
    int fee;
    int profit;
    bool won;
    qint64 createdAt;
};

struct Tally {
    int played = 0;
    int won = 0;
};

/// The money on the tables. Every operation is one transaction, and changes nothing when it returns false. The house's
/// account pays and collects for house players.
class Pots {
public:
    explicit Pots(Store& store) : _store(store) {}

    /// Whether TakeStake would succeed at a pot with these terms.
    bool CanAfford(AccountId account, const PotTerms& terms, int amount);

    PotId Open(const PotTerms& terms);
    /// Adds `amount` to the pot, from the bonus, main and win wallets in that order; once for each player. Call it at a
    /// free table too: it is what makes the account a player of the game.
    bool TakeStake(PotId pot, AccountId account, int amount);
    /// Gives part of a stake back before the end, as when a Rummy player drops and leaves.
    bool Release(PotId pot, AccountId account, int amount);
    /// What the pot holds now.
    int Amount(PotId pot);

    /// Pays the outcomes, gives the house what is left as its share, closes the pot, and records the game for everyone
    /// who staked. A player without an outcome has lost the stake. Refuses a closed pot and an overdrawn one.
    bool Settle(PotId pot, const std::vector<Outcome>& outcomes);
    /// Gives every stake back and closes the pot. No game is recorded.
    bool Refund(PotId pot);
    void RefundAllOpen();

    /// The newest kHistoryRows, oldest first.
    std::vector<GameRecord> History(AccountId account, Game game);
    Tally TallyOf(AccountId account, Game game);

private:
    struct Stake {
        Wallets own;
        int house = 0;
    };

    std::optional<PotTerms> OpenTerms(PotId pot);
    std::optional<Stake> Plan(AccountId account, const PotTerms& terms, int amount);
    std::optional<Stake> FindStake(PotId pot, AccountId account);
    bool Pay(PotId pot, const PotTerms& terms, const Outcome& outcome);
    bool PostToHouse(PotId pot, const char* reason, qint64 amount);
    bool Close(PotId pot);

    Store& _store;
};

}  // namespace Server
