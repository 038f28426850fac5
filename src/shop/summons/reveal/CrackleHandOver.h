#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/summons/CrackleReward.h"

namespace brisquel {

// What a summon leaves for the reveal and its results. The rewards have been granted already.
struct CrackleHandOver {
  // Empty for the tutorial's summon, and absent when there is nothing to reveal.
  std::optional<std::string> bannerCode;
  std::vector<CrackleReward> rewards;
  bool crystalBonus = false;
  bool itemUsed = false;
};

}  // namespace brisquel
