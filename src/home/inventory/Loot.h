#pragma once

#include <string_view>
#include <vector>

#include "rules/Reward.h"

namespace brisquel {

// Whether the item is a mystery loot or a lunchbox.
bool HoldsLoot(std::string_view itemCode);

// Reads a reply's list of rewards: [{"C02": 400}, {"C03": "200", "C07": 1}]. It throws when any of it is bad, so
// call it before anything is changed.
std::vector<rules::Reward> ParseRewardsJson(std::string_view data);

// Adds each with the player's percent bonus. The caller syncs.
void GrantLoot(const std::vector<rules::Reward>& rewards);

}  // namespace brisquel
