/*
 * Finds an item's Essences by a scan of a short chest table; a code outside it falls through to 0,
 * and a medium chest gives 40,000.
 */
#include "rules/HomeRewards.h"

#include <utility>

#include "rules/Currencies.h"

namespace brisquel::rules {
namespace {

constexpr std::pair<std::string_view, int> kEssenceChests[] = {
    {currency::kSmallEssenceChest, 10'000},
    {currency::kMediumEssenceChest, 40'000},
    {currency::kLargeEssenceChest, 100'000},
};

}  // namespace

int EssencesIn(std::string_view itemCode) {
  for (const auto& [chest, essences] : kEssenceChests) {
    if (chest == itemCode) return essences;
  }
  return 0;
}

}  // namespace brisquel::rules
