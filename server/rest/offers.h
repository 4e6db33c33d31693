#pragma once

#include <algorithm>

#include "server/store/stakes.h"

namespace Server {

/// Adding `amount` with the code earns `bonus` in the extra wallet, once a day.
struct Coupon {
    const char* code;
    int amount;
    int bonus;
};

inline constexpr Coupon kCoupons[] = {{"BONUS50", 500, 50}, {"BONUS150", 1000, 150}};

/// The rows of the offers list: the stakes with an offer price, and the coupons.
inline constexpr int kOfferCount =
    std::ranges::count_if(kLudoStakes, [](LudoStake stake) { return stake.price < stake.fee; }) + std::size(kCoupons);

}  // namespace Server
