#pragma once

#include <optional>
#include <string_view>

#include "rules/Reward.h"

namespace brisquel::rules {

inline constexpr int kMaxPowerStars = 5;
inline constexpr int kMaxPowerClass = 3;
inline constexpr int kTeamSize = 3;
inline constexpr char kRarityOp[] = "OP";
inline constexpr char kRaritySp[] = "SP";

// What a grant of PP becomes.
struct PpGain {
  int pp = 0;                       // Added to the power.
  std::optional<Reward> infusions;  // Given instead, when the power has all its stars.

  bool operator==(const PpGain&) const = default;
};

PpGain AddPP(std::string_view rarity, int stars, int value);

// How many of an infusion make one PP. None when a power of that rarity does not take the item.
std::optional<int> InfusionsPerPP(std::string_view rarity, std::string_view item);

// A power is owned from its first PP on.
constexpr bool IsPowerOwned(int stars, int pp) {
  return stars != 0 || pp != 0;
}

}  // namespace brisquel::rules
