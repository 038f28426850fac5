#pragma once

#include <string>

namespace brisquel {

// What the player holds of it, as in "12.350".
std::string BalanceText(const std::string& currencyCode);
// For a small tile: "999", "1K", "2.5K".
std::string ShortAmount(int amount);

}  // namespace brisquel
