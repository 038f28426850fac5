/*
 * Plans a summon without side effects: the caller gets the costs and bonuses, with the banner's
 * next state in the plan.
 */
#include "rules/Summons.h"

#include <algorithm>
#include <utility>

#include "rules/Currencies.h"

namespace brisquel::rules {

SummonPlan PlanSummon(BannerState banner, bool multi, std::string_view boost) {
  if (!multi) return {.after = banner};

  SummonPlan plan{.cost = kMultiSummonCost, .draws = kMultiSummonRewards, .after = banner};
  // The bar is tested before any gain, so the summon that fills it leaves the guarantee to the
  // next multi summon.
  if (banner.bar == kFullBonusBar) {
    plan.guaranteed = true;
    plan.crystalBonus = std::exchange(plan.after.crystalAvailable, false);
    plan.after.bar = 0;
    return plan;
  }
  plan.after.bar = std::clamp(banner.bar + BonusBarGain(boost != kNoBoost), 0, kFullBonusBar);
  if (boost == currency::kHolk) plan.doubleRate = std::exchange(plan.after.holkDoubleRate, false);
  return plan;
}

}  // namespace brisquel::rules
