#pragma once

#include <array>
#include <string_view>

namespace brisquel {

enum class AbilityCode {
  ShieldBreaker1,
  ShieldBreaker2,
  OmegaFist1,
  TimeSlow1,
  IncreasePoints1,
  FuelExplosionMod,
  FuelColorMod,
  FuelSfxMod,
  FuelSizeMod
};

// The enumerator's name, which is also that of the ability's icon.
inline std::string_view ToString(AbilityCode code) {
  constexpr std::array kNames = {"ShieldBreaker1",   "ShieldBreaker2", "OmegaFist1", "TimeSlow1",  "IncreasePoints1",
                                 "FuelExplosionMod", "FuelColorMod",   "FuelSfxMod", "FuelSizeMod"};
  return kNames.at(static_cast<size_t>(code));
}

}  // namespace brisquel
