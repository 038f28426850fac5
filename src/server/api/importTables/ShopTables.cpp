/*
 * Turns the player's shop state into the rows that the game imports: capsules, merchants, bundles,
 * offers and the summon banner. Bundles and offers follow the static tables, with the player's
 * part looked up by code, while shelves and merchants follow the player's own lists. The capsule
 * shelves get one table for each currency, added after the fixed ones.
 */
#include "server/api/importTables/PlayerTables.h"

namespace brisquel::server {
namespace {

constexpr char kTimedBundleType[] = "DR";

Rows CapsulesRow(const Call& call) {
  return OneRow({{"RewardBarValue", call.player.capsules.bar}, {"NextRefreshDate", call.player.capsules.nextRefresh}});
}

Rows ShelfRows(const Call& call, const std::string& currency) {
  Rows rows;
  int slot = 0;
  // The lookup throws for a currency without a shelf, so the player's state must hold one for
  // every entry of kCapsuleCurrencies.
  for (const Capsule& capsule : call.player.capsules.shelves.at(currency)) {
    // Slots start at 0 here, unlike the merchant columns, which start at 1.
    rows.push_back({{"OfferSlot", slot++},
                    {"RewardCode", capsule.reward.code},
                    {"RewardValue", capsule.reward.amount},
                    {"RewardCost", capsule.cost},
                    {"BonusCurrCode", capsule.bonus.code},
                    {"BonusCurrValue", capsule.bonus.amount},
                    {"OfferSoldFlag", capsule.sold},
                    {"BarFillValue", capsule.barFill}});
  }
  return rows;
}

Rows MerchantsRow(const Call& call) {
  const Merchants& merchants = call.player.merchants;
  Row row{{"NextRefreshDate", merchants.nextRefresh}, {"MerchantsBarValue", merchants.bar}};
  int number = 0;
  for (const MerchantOffer& offer : merchants.offers) {
    // All offers share one row and differ by suffix: the first fills PowerCodeM1, PPValueM1 and so
    // on, the second PowerCodeM2.
    const std::string suffix = "M" + std::to_string(++number);
    row.Set({"PowerCode" + suffix, offer.power});
    row.Set({"PPValue" + suffix, offer.pp});
    row.Set({"PPCostCode" + suffix, offer.cost.code});
    row.Set({"PPCostValue" + suffix, offer.cost.amount});
    row.Set({"PowerSoldFlag" + suffix, offer.sold});
    row.Set({"PPBarFillValue" + suffix, offer.barFill});
  }
  return OneRow(row);
}

Rows BundleRows(const Call& call) {
  Rows rows;
  // Takes bundles of every type, so a timed bundle has a row here and another in
  // player_timedbundles, each from a state of its own.
  for (const Row& row : call.tables["shopbundles"].All()) {
    const std::string& code = row.Text("BundleCode");
    const SupplyBundle bundle = ValueOf(call.player.supply.bundles, code);
    rows.push_back({{"BundleCode", code},
                    {"NextPurchaseAvailableDate", bundle.purchasableFrom},
                    {"Step", bundle.step},
                    {"TimesPurchased", bundle.timesPurchased}});
  }
  return rows;
}

Rows TimedBundleRows(const Call& call) {
  Rows rows;
  // Only this type has a claim date and step in the timed state; the other bundles would add rows
  // with no meaning there.
  for (const Row& row : call.tables["shopbundles"].Where({{"BundleType", kTimedBundleType}})) {
    const std::string& code = row.Text("BundleCode");
    const TimedBundle bundle = ValueOf(call.player.supply.timedBundles, code);
    rows.push_back({{"BundleCode", code}, {"NextClaimDate", bundle.nextClaim}, {"Step", bundle.step}});
  }
  return rows;
}

Rows OfferRows(const Call& call) {
  Rows rows;
  for (const Row& row : call.tables["shopoffers"].All()) {
    const std::string& code = row.Text("OfferCode");
    // A sold offer is one whose code is in the set, so the static table gives the rows and the
    // player only the flag.
    rows.push_back({{"OfferCode", code}, {"OfferSoldFlag", call.player.supply.soldOffers.contains(code)}});
  }
  return rows;
}

Rows CrackleRow(const Call& call) {
  const Crackle& crackle = call.player.crackle;
  return OneRow({{"BannerCode", rules::kSummonBanner},
                 {"DailyAvailableFlag", crackle.dailyAvailable},
                 {"CrackleBarValue", crackle.banner.bar},
                 {"HolkDoubleRateFlag", crackle.banner.holkDoubleRate},
                 {"CrystalAvailableFlag", crackle.banner.crystalAvailable}});
}

}  // namespace

std::vector<PlayerTable> ShopTables() {
  std::vector<PlayerTable> tables{
      {"player_shopitems", CapsulesRow},  {"player_shopmerchants", MerchantsRow},
      {"player_shopbundles", BundleRows}, {"player_timedbundles", TimedBundleRows},
      {"player_shopoffers", OfferRows},   {"player_crackle", CrackleRow},
  };
  // Each function keeps its own copy of the currency, since the tables outlive this loop. The
  // currency ends the table name, while the plain player_shopitems holds the bar and refresh date
  // that the shelves share.
  for (const std::string currency : kCapsuleCurrencies) {
    tables.push_back(
        {"player_shopitems" + currency, [currency](const Call& call) { return ShelfRows(call, currency); }});
  }
  return tables;
}

}  // namespace brisquel::server
