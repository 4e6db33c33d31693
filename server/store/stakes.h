#pragma once

#include <algorithm>
#include <iterator>

namespace Server {

/// A Ludo entry fee. Where the price is lower, the house pays the difference into the pot of a public table.
struct LudoStake {
    int fee;
    int price;
};

inline constexpr LudoStake kLudoStakes[] = {{0, 0},     {10, 10},   {25, 25},   {50, 50},
                                            {100, 100}, {250, 225}, {500, 500}, {1000, 1000}};

inline const LudoStake* FindLudoStake(int fee) {
    const auto stake = std::ranges::find(kLudoStakes, fee, &LudoStake::fee);
    return stake == std::end(kLudoStakes) ? nullptr : stake;
}

inline constexpr int kHighestPointValue = 10;
/// A Rummy player needs, and can lose, this many times the point value.
inline constexpr int kRummyPointCap = 80;

}  // namespace Server
