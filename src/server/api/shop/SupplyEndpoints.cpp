/*
 * Sells bundles and offers, with their state in the player's supply. BuyBundle gives the current
 * step's rewards, and the bundle's type then decides when it opens again. A DR bundle also starts
 * a series of daily claims for GetDrillerRewards, whose last claim puts the bundle back on sale.
 */
#include "rules/DateChange.h"
#include "server/api/Routes.h"
#include "server/api/shop/ShopRules.h"

namespace brisquel::server {
namespace {

void GiveStep(Call& call, const std::string& code, int step) {
  for (const Row& reward : call.tables["shopbundlesrewards"].Where({{"BundleCode", code}, {"Step", step}})) {
    call.player.GiveTyped(reward);
  }
}

int64_t Reopening(const Call& call, const Row& terms) {
  return rules::BundleReopening(call.now, terms.Int("PurchaseDaysDelta"));
}

void BuyBundle(Call& call) {
  RequireFreeGoods(call);
  const std::string& code = call.Text(0);
  const Row& terms = call.tables["shopbundles"].Get(code);
  const std::string& type = terms.Text("BundleType");
  SupplyBundle& bundle = call.player.supply.bundles[code];
  // No value in purchasableFrom means closed with no date set for reopening.
  Require(bundle.purchasableFrom && *bundle.purchasableFrom <= call.now, "sold out");
  // Must run before the branches below, since SU moves the step on.
  GiveStep(call, code, bundle.step);

  if (type == "DL") {
    bundle.purchasableFrom = Reopening(call, terms);
  } else if (type == "ML") {
    const int most = terms.Int("MaxPurchases");
    bundle.timesPurchased = rules::PurchasesThisPeriod(bundle.timesPurchased, most) + 1;
    // With a most of 3, the purchase that brings the count to 3 closes the bundle until it
    // reopens.
    if (bundle.timesPurchased == most) bundle.purchasableFrom = Reopening(call, terms);
  } else if (type == "SU") {
    bundle.step = rules::NextStepUp(bundle.step);
    bundle.purchasableFrom = rules::BundleReopening(call.now, rules::kStepUpDays);
  } else {
    bundle.purchasableFrom.reset();
    // The purchase itself gave bundle.step, so the claims start one step later, at the next date
    // change.
    if (type == "DR") call.player.supply.timedBundles[code] = {rules::NextDateChange(call.now), bundle.step + 1};
  }
}

void GetDrillerRewards(Call& call) {
  const std::string& code = call.Text(0);
  const Row& terms = call.tables["shopbundles"].Get(code);
  TimedBundle& days = call.player.supply.timedBundles[code];
  Require(days.nextClaim && *days.nextClaim <= call.now, "nothing to claim");
  GiveStep(call, code, days.step++);
  // Counted from this claim, so a missed day delays the remaining steps instead of losing them or
  // letting them pile up.
  days.nextClaim = rules::NextDateChange(call.now);
  // The step is already the next one here. Were kDrillerDays 7, claiming step 7 would leave 8 and
  // end the series.
  if (days.step <= rules::kDrillerDays) return;
  days.nextClaim.reset();
  call.player.supply.bundles[code].purchasableFrom = Reopening(call, terms);
}

void BuyOffer(Call& call) {
  const std::string& code = call.Text(0);
  const Row& offer = call.tables["shopoffers"].Get(code);
  // The insertion fails for a code already in the set, so an offer sells once per player.
  Require(call.player.supply.soldOffers.insert(code).second, "sold out");
  call.player.Spend(offer.Text("OfferPriceCurr"), offer.Int("OfferPriceValue"));
  for (const Row& reward : call.tables["shopoffersreward"].Where({{"OfferCode", code}})) {
    call.player.Give(reward.Text("RewardCode"), reward.Int("RewardValue"));
  }
}

}  // namespace

void AddSupplyEndpoints(Routes& routes) {
  routes.Add("shop/buyBundle", BuyBundle, {.fields = 1, .repeatable = true});
  routes.Add("shop/supply/getDrillerRewards", GetDrillerRewards, {.fields = 1, .repeatable = true});
  routes.Add("shop/supply/buyOffer", BuyOffer, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
