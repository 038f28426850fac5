#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/Currencies.h"
#include "rules/DateChange.h"

namespace brisquel::rules {

inline constexpr int kFullLunchboxBar = 100;

struct LunchboxBarReward {
  const char* code;
  int amount;
};

// The choices of a full bar.
inline constexpr std::array<LunchboxBarReward, 5> kLunchboxBarRewards{{
    {currency::kHolk, 1},
    {currency::kLargeEssenceChest, 1},
    {currency::kClass3Scroll, 1},
    {currency::kClass2Scroll, 1},
    {currency::kOpInfusion, 100},
}};

// In Embers: so many for each whole hour left, and once more for the rest.
constexpr int InstantOpenCost(int64_t secondsLeft) {
  constexpr int kEmbersPerHour = 40;
  return static_cast<int>(std::max<int64_t>(secondsLeft, 0) / kSecondsPerHour + 1) * kEmbersPerHour;
}

// What overflows is lost.
constexpr int RaisedLunchboxBar(int bar, int fill) {
  return std::clamp(bar + fill, 0, kFullLunchboxBar);
}

// The Embers that make all the bar's rewards claimable again.
constexpr int LunchboxBarRefreshCost(int claimedRewards) {
  constexpr int kEmbersPerUnclaimed = 200;
  return (static_cast<int>(kLunchboxBarRewards.size()) - claimedRewards) * kEmbersPerUnclaimed;
}

}  // namespace brisquel::rules
