/*
 * Turns the shop's tables into plain save keys. ShopTables pairs each table's name with a rule,
 * mostly Coded, so that each bundle, offer or banner has keys ending in its code. Capsules lets
 * three tables share one family of keys by shifting their slot numbers, and Merchant splits a
 * single row into the keys of two merchants.
 */
#include "data/tables/Rules.h"
#include "rules/Currencies.h"

namespace brisquel::tables {
namespace {

// clang-format off

// The three tables of capsules share one numbering of slots.
Rule Capsules(const char* currency, int firstSlot) {
  // The offset keeps the tables from overwriting each other: slot 1 becomes 1, 4 or 7 with the
  // offsets 0, 3 and 6. This holds while no table goes past slot 3, since a slot 4 in the first
  // would land on the second's slot 1. The cost's currency is fixed for each table and not read
  // from the row.
  return Coded(Number("OfferSlot", firstSlot), {
      {keys::kItemCode, "RewardCode"}, {keys::kItemValue, "RewardValue"},
      {keys::kItemCostCode, Fixed(currency)}, {keys::kItemCostValue, "RewardCost"},
      {keys::kItemBonusCode, "BonusCurrCode"}, {keys::kItemBonusValue, "BonusCurrValue"},
      {keys::kItemSold, "OfferSoldFlag"}, {keys::kItemBarFill, "BarFillValue"}});
}

Rule Merchant(const std::string& number) {
  // For merchant "1", "PowerCode" becomes the column PowerCodeM1. The reference to the number is
  // used only while the rule is being built; the cells keep the finished names.
  const auto column = [&number](const char* name) { return name + ("M" + number); };
  return Coded(Fixed(number), {
      {keys::kMerchantPower, column("PowerCode")}, {keys::kMerchantPp, column("PPValue")},
      {keys::kMerchantCostCode, column("PPCostCode")}, {keys::kMerchantCostValue, column("PPCostValue")},
      {keys::kMerchantSold, column("PowerSoldFlag")}, {keys::kMerchantBarFill, column("PPBarFillValue")}});
}

}  // namespace

RulesByTable ShopTables() {
  // The merchants' table goes through three rules over the same rows: one for each merchant, and
  // one for the date and bar that they share. The bundles' dates may be empty and are then stored
  // empty, while the refresh dates are always converted.
  return {
      {"player_shopitems", Plain({
          {keys::kItemsBar, "RewardBarValue"}, {keys::kItemsRefreshDate, DateOf("NextRefreshDate")}})},
      {"player_shopitemsC01", Capsules(rules::currency::kEmbers, 0)},
      {"player_shopitemsC02", Capsules(rules::currency::kGolives, 3)},
      {"player_shopitemsC03", Capsules(rules::currency::kEssences, 6)},
      {"player_shopmerchants", Both(Both(Merchant("1"), Merchant("2")), Plain({
          {keys::kMerchantsRefreshDate, DateOf("NextRefreshDate")}, {keys::kMerchantsBar, "MerchantsBarValue"}}))},

      {"player_shopbundles", Coded("BundleCode", {
          {keys::kBundleStep, "Step"}, {keys::kBundleTimesPurchased, "TimesPurchased"},
          {keys::kBundlePurchasableDate, OptionalDateOf("NextPurchaseAvailableDate")}})},
      {"player_timedbundles", Coded("BundleCode", {
          {keys::kTimedBundleStep, "Step"}, {keys::kTimedBundleClaimableDate, OptionalDateOf("NextClaimDate")}})},
      {"player_shopoffers", Coded("OfferCode", {{keys::kOfferSold, "OfferSoldFlag"}})},

      {"player_crackle", Coded("BannerCode", {
          {keys::kCrackleDaily, "DailyAvailableFlag"}, {keys::kCrackleBonusBar, "CrackleBarValue"},
          {keys::kCrackleHolkDouble, "HolkDoubleRateFlag"}, {keys::kCrackleCrystalBonus, "CrystalAvailableFlag"}})},
  };
}
// clang-format on

}  // namespace brisquel::tables
