#pragma once

namespace Server {

class Store;

using AccountId = int;
using PotId = int;

enum class Game { Ludo, Rummy };

/// The most rows that a history gives, the newest: more than anyone reads on a phone.
constexpr int kHistoryRows = 500;

/// Rupees of play money: deposits, winnings and bonuses. Also a signed change to them.
struct Wallets {
    int main = 0;
    int win = 0;
    int extra = 0;

    int Total() const { return main + win + extra; }
    Wallets operator-() const { return {-main, -win, -extra}; }
    bool operator==(const Wallets&) const = default;
};

}  // namespace Server
