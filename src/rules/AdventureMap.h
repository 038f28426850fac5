#pragma once

#include <array>

#include "rules/Currencies.h"
#include "rules/LevelRewards.h"
#include "rules/Worlds.h"

namespace brisquel::rules {

// The gifts and prices of the adventure map.

inline constexpr int kStarsPerAct = kLevelsPerAct * kMaxStars;
inline constexpr int kStarsPerDifficulty = kLevelsPerWorld * kMaxStars;
inline constexpr int kStarsPerWorld = kDifficulties * kStarsPerDifficulty;

inline constexpr int kStarsPerGift = 12;
inline constexpr int kStarsPerGiantGift = 204;
inline constexpr int kGiantGifts = 3;

// Ways to pay that are no currency.
inline constexpr char kByAd[] = "AD";
inline constexpr char kByTank[] = "TANK";

inline constexpr int kEnergyPerItem = 3;
inline constexpr int kEnergyRestoreEmbers = 50;

inline constexpr std::array kLevelBoosts{currency::kGolivesBoost, currency::kXpBoost, currency::kExtraLife,
                                         currency::kEssencesBoost};
// Between one level's start and the next. Boosts that were kept for a replay do not count.
inline constexpr int kMostBoostActivations = 3;

inline constexpr int kMostSkips = 6;

// In Embers, for the steps 1 to 5.
constexpr int LuckBoostPrice(int step) {
  constexpr std::array kPrices{50, 100, 150, 200, 50};
  return kPrices.at(step - 1);
}

constexpr bool IsHardest(int difficulty) {
  return difficulty == kDifficulties - 1;
}

constexpr const char* SkipTicket(int difficulty) {
  return IsHardest(difficulty) ? currency::kHardSkipTicket : currency::kSkipTicket;
}

// A level's number in its world, from its act and its number in the act.
constexpr int LevelInWorld(int act, int levelInAct) {
  return (act - 1) * kLevelsPerAct + levelInAct;
}

}  // namespace brisquel::rules
