/*
 * Turns balances and amounts into text for display.
 */
#include "home/Amounts.h"

#include <fmt/format.h>

#include "core/game/GameManagerScript.h"

namespace brisquel {

std::string BalanceText(const std::string& currencyCode) {
  return GameManagerScript::NumericFormat(GameManagerScript::GetCurrency(currencyCode));
}

std::string ShortAmount(int amount) {
  constexpr double kThousand = 1000;
  // 999 stays as it is and 1500 becomes 1.5K. Nothing is rounded, so 1234 becomes 1.234K.
  return amount < kThousand ? std::to_string(amount) : fmt::format("{}K", amount / kThousand);
}

}  // namespace brisquel
