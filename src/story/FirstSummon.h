#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/summons/CrackleReward.h"

// The ten rewards that end the prologue. They stay in the save, for a tour that is resumed.
namespace brisquel::first_summon {

// Stores and grants them, and gives them for the reveal. A reward that is wrong leaves its slot out; a reply that is
// not a list of ten throws before anything has changed.
std::vector<CrackleReward> Apply(const Json& reply);

// As they first looked; grants nothing. None unless the save holds a list of ten.
std::optional<std::vector<CrackleReward>> LoadRewards();

// The power that the tour evolves: the stored one, or else the last that holds PP, which is then stored.
std::string PowerFound();

}  // namespace brisquel::first_summon
