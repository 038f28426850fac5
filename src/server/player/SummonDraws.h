#pragma once

#include <string>

#include "server/data/Random.h"
#include "server/player/Player.h"

namespace brisquel::server {

// The percent chance of each group of rewards.
struct SummonRates {
  // Refuses a code that is no boost item.
  static SummonRates Of(const Tables& tables, bool multi, const std::string& boost);

  SummonRates WithPowersDoubled() const { return {2 * op, 2 * sp, item - op - sp}; }
  SummonRates PowersOnly() const { return {op, sp, 0}; }

  double op = 0;
  double sp = 0;
  double item = 0;
};

// A row of RewardCode, RewardType, RewardValue and RewardOrbRarity, from the tables that the game shows.
Row DrawSummonReward(const Tables& tables, Random& random, SummonRates rates);

void GiveSummonReward(Player& player, const Row& reward);

}  // namespace brisquel::server
