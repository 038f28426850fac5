#include "rules/PowerPoints.h"

#include "rules/Currencies.h"

namespace brisquel::rules {

constexpr int kPpPerInfusion = 5;

PpGain AddPP(std::string_view rarity, int stars, int value) {
  if (stars < kMaxPowerStars) return {.pp = value};
  const char* infusion = rarity == kRarityOp ? currency::kOpInfusion : currency::kSpInfusion;
  return {.infusions = Reward{infusion, value / kPpPerInfusion}};
}

}  // namespace brisquel::rules
