/*
 * Rolls new stock for the capsule shelves and for the merchants. Both rolls copy table rows into a
 * pool of their own and draw from it through DrawDistinct, which shrinks the pool after each draw.
 * Fields that the rows do not supply, such as sold, start at their defaults.
 */
#include "server/player/ShopStock.h"

namespace brisquel::server {
namespace {

// Draws a row, and takes out of the pool every row that has the same value in that column.
Row DrawDistinct(Rows& pool, Random& random, std::string_view column) {
  // Held by value, since the erase below also takes the drawn row itself out of the pool.
  Row drawn = random.Pick(pool, "Weight");
  std::erase_if(pool, [&](const Row& row) { return row.Text(column) == drawn.Text(column); });
  return drawn;
}

}  // namespace

std::array<Capsule, kCapsulesPerShelf> RollShelf(const Tables& tables, Random& random, const std::string& currency) {
  // The currency needs rows with at least kCapsulesPerShelf different reward codes, or the pool is
  // empty before the shelf is full.
  Rows pool = tables["capsules"].Where({{"CostCode", currency}});
  std::array<Capsule, kCapsulesPerShelf> shelf;
  for (Capsule& capsule : shelf) {
    const Row row = DrawDistinct(pool, random, "RewardCode");
    capsule = {.reward = {row.Text("RewardCode"), row.Int("RewardValue")},
               .cost = row.Int("RewardCost"),
               .bonus = {row.Text("BonusCurrCode"), row.Int("BonusCurrValue")},
               .barFill = row.Int("BarFillValue")};
  }
  return shelf;
}

std::array<MerchantOffer, kMerchants> RollMerchants(const Tables& tables, Random& random) {
  // Unlike a shelf, this pool mixes currencies, and each offer costs what its own row names.
  Rows pool = tables["merchants"].All();
  std::array<MerchantOffer, kMerchants> offers;
  for (MerchantOffer& offer : offers) {
    const Row row = DrawDistinct(pool, random, "PowerCode");
    offer = {.power = row.Text("PowerCode"),
             .pp = row.Int("PPValue"),
             .cost = {row.Text("CurrencyCode"), row.Int("CurrencyValue")},
             .barFill = row.Int("BarFillValue"),
             .lucky = row.Flag("IsLuckyDrop")};
  }
  return offers;
}

}  // namespace brisquel::server
