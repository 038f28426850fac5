/*
 * Sells PP of powers through a list of merchants' offers that is rolled anew by date or at the
 * player's wish. Both refreshes end in PutOnSale, which sends the stored offers. Purchases fill a
 * bar, and a full one is traded for a weighted random prize.
 */
#include "rules/DateChange.h"
#include "server/api/Routes.h"
#include "server/api/shop/ShopRules.h"
#include "server/player/ShopStock.h"

namespace brisquel::server {
namespace {

// The game takes every offer of a reply for unsold.
void PutOnSale(Call& call) {
  Rows rows;
  for (MerchantOffer& offer : call.player.merchants.offers) {
    // Cleared in the stored offer too, so that BuyMerchantsPP accepts what the game now shows as
    // unsold, even if nothing was rolled.
    offer.sold = false;
    // IsLuckyDrop is the one flag that travels unquoted, as a number does.
    rows.push_back({{"PowerCode", offer.power},
                    {"PPValue", offer.pp},
                    {"CurrencyCode", offer.cost.code},
                    {"CurrencyValue", offer.cost.amount},
                    Cell("IsLuckyDrop", Cell::Kind::kNumber, offer.lucky ? "true" : "false", {}),
                    {"BarFillValue", offer.barFill}});
  }
  call.Reply(rows);
}

void RefreshMerchantsByTime(Call& call) {
  Merchants& merchants = call.player.merchants;
  if (IsDue(call, merchants.nextRefresh)) {
    merchants.offers = RollMerchants(call.tables, call.random);
    // Counted from the due date when the call comes a little early; from now alone, the date
    // change just served could come out again.
    merchants.nextRefresh = rules::NextDateChange(std::max(call.now, merchants.nextRefresh));
  }
  PutOnSale(call);
}

void RefreshMerchantsByPlayer(Call& call) {
  if (IsPaidByAd(call)) {
    call.player.UseDaily(daily::kMerchantsRefreshAd);
  } else {
    // Embers buy a refresh only within a daily count of their own, apart from that of the ads.
    call.player.UseDaily(daily::kMerchantsRefreshEmbers);
    call.player.Spend(rules::currency::kEmbers, rules::kMerchantsRefreshCost);
  }
  call.player.merchants.offers = RollMerchants(call.tables, call.random);
  PutOnSale(call);
}

void BuyMerchantsPP(Call& call) {
  Merchants& merchants = call.player.merchants;
  // The game numbers the offers from 1, so 1 means index 0.
  MerchantOffer& offer = merchants.offers[call.Int(0, 1, kMerchants) - 1];
  Require(!std::exchange(offer.sold, true), "sold out");
  call.player.Spend(offer.cost.code, offer.cost.amount);
  call.player.AddPP(offer.power, offer.pp);
  // Once the day's bonuses are used up, a purchase still gives its PP but no longer fills the bar.
  if (call.player.DailyLeft(daily::kMerchantsBarBonus) < 1) return;
  call.player.UseDaily(daily::kMerchantsBarBonus);
  merchants.bar = std::min(merchants.bar + offer.barFill, rules::kFullMerchantsBar);
}

void GetMerchantsBarPP(Call& call) {
  // Empties the bar and compares its old value. Equality is enough, since BuyMerchantsPP caps the
  // bar at full.
  Require(std::exchange(call.player.merchants.bar, 0) == rules::kFullMerchantsBar, "the bar is not full");
  const Row prize = call.random.Pick(call.tables["merchantsbar"].All(), "Weight");
  call.player.AddPP(prize.Text("RewardCode"), prize.Int("RewardValue"));
  call.Reply(Rows{Row{{"RewardCode", prize.Text("RewardCode")}, {"RewardValue", prize.Int("RewardValue")}}});
}

}  // namespace

void AddMerchantsEndpoints(Routes& routes) {
  routes.Add("shop/merchants/refreshMerchantsByTime", RefreshMerchantsByTime);
  routes.Add("shop/merchants/refreshMerchantsByPlayer", RefreshMerchantsByPlayer, {.fields = 1, .repeatable = true});
  routes.Add("shop/merchants/buyMerchantsPP", BuyMerchantsPP, {.fields = 1, .repeatable = true});
  routes.Add("shop/merchants/getMerchantsBarPP", GetMerchantsBarPP, {.repeatable = true});
}

}  // namespace brisquel::server
