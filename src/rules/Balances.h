#pragma once

#include <cstdint>
#include <limits>

namespace brisquel::rules {

// The most that a balance or a power's PP can hold. A grant that would pass it is refused whole, never cut.
inline constexpr int kMostBalance = std::numeric_limits<int>::max();

constexpr bool FitsBalance(int64_t balance, int64_t gain) {
  return gain >= 0 && balance + gain <= kMostBalance;
}

}  // namespace brisquel::rules
