/*
 * Decides whether PP raise a power or turn into infusions, and what infusions cost per PP.
 */
#include "rules/PowerPoints.h"

#include "rules/Currencies.h"

namespace brisquel::rules {

constexpr int kPpPerInfusion = 5;

PpGain AddPP(std::string_view rarity, int stars, int value) {
  if (stars < kMaxPowerStars) return {.pp = value};
  const char* infusion = rarity == kRarityOp ? currency::kOpInfusion : currency::kSpInfusion;
  // Whole division drops the rest: 23 PP give 4 infusions.
  return {.infusions = Reward{infusion, value / kPpPerInfusion}};
}

std::optional<int> InfusionsPerPP(std::string_view rarity, std::string_view item) {
  constexpr int kSpInfusionsPerOpPoint = 10;
  const bool isOp = rarity == kRarityOp;
  // An OP power takes both kinds, at ten SP infusions or one OP infusion per PP; others take SP
  // only.
  if (item == currency::kSpInfusion) return isOp ? kSpInfusionsPerOpPoint : 1;
  if (item == currency::kOpInfusion && isOp) return 1;
  return std::nullopt;
}

}  // namespace brisquel::rules
