#pragma once

#include <string_view>

namespace brisquel::rules {

inline constexpr char kSummonBanner[] = "BANCW_01";
inline constexpr char kSingleSummon[] = "SINGLE";
inline constexpr char kMultiSummon[] = "MULTI";
// In place of a boost item's code.
inline constexpr char kNoBoost[] = "BASE";

inline constexpr char kItemReward[] = "ITEM";
inline constexpr char kPowerReward[] = "POWER";

inline constexpr int kSingleSummonCost = 100;
inline constexpr int kMultiSummonCost = 1000;
inline constexpr int kMultiSummonRewards = 10;
inline constexpr int kSummonedPp = 250;
inline constexpr int kFullBonusBar = 100;

// The orb in which a reward flies out of the bag.
enum Orb { kCommonItemOrb, kRareItemOrb, kSpOrb, kOpOrb, kGuaranteedOrb };

// What a banner remembers of a player.
struct BannerState {
  int bar = 0;
  bool holkDoubleRate = true;
  bool crystalAvailable = true;

  bool operator==(const BannerState&) const = default;
};

// What a paid summon costs and brings, apart from the draws themselves.
struct SummonPlan {
  int Rewards() const { return draws + (guaranteed ? 1 : 0); }

  int cost = kSingleSummonCost;
  int draws = 1;
  bool guaranteed = false;  // One more reward, which is a power.
  bool crystalBonus = false;
  bool doubleRate = false;
  BannerState after;

  bool operator==(const SummonPlan&) const = default;
};

SummonPlan PlanSummon(BannerState banner, bool multi, std::string_view boost);

constexpr int BonusBarGain(bool boosted) {
  return boosted ? 10 : 5;
}

}  // namespace brisquel::rules
