#pragma once

#include <string>
#include <vector>

#include "rules/Summons.h"
#include "shop/summons/CrackleReward.h"

namespace brisquel {

rules::BannerState LoadBannerState(const std::string& bannerCode);

// Applies a summon's reply to the save in memory, and gives the rewards for the reveal. A reply that is wrong in any
// way throws before anything has changed.
std::vector<CrackleReward> ApplyPaidCrackle(const Json& reply, const std::string& bannerCode,
                                            const rules::SummonPlan& plan, const std::string& itemUsed);
std::vector<CrackleReward> ApplyDailyCrackle(const Json& reply, const std::string& bannerCode);

}  // namespace brisquel
