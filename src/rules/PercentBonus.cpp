/*
 * Rounds and bounds amounts so that the cast to int stays defined.
 */
#include "rules/PercentBonus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brisquel::rules {

int RoundHalfToEven(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamped in double, as float cannot hold the largest int exactly.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

int WithPercentBonus(float amount, float percent) {
  return RoundHalfToEven((percent / 100.0f + 1.0f) * amount);
}

}  // namespace brisquel::rules
