/*
 * Serves the shop's daily gift, currency offers, avatar and classic skins. Golives are paid for in
 * Embers, while Embers packs and skins cost nothing and so need free goods to be on.
 */
#include "server/api/Routes.h"
#include "server/api/shop/ShopRules.h"

namespace brisquel::server {
namespace {

void GetDailyGift(Call& call) {
  call.player.UseDaily(daily::kShopGift);
  const Row gift = call.random.Pick(call.tables["dailygift"].All(), "Weight");
  // The reply below repeats the table's value, not the outcome of GiveRaised.
  call.player.GiveRaised(gift.Text("RewardCode"), gift.Int("RewardValue"));
  call.Reply(Rows{Row{{"RewardCode", gift.Text("RewardCode")},
                      {"RewardGiftRarity", gift.Int("RewardGiftRarity")},
                      {"RewardValue", gift.Int("RewardValue")}}});
}

void BuyShopCurrency(Call& call) {
  // The whole request is compared at once, because the two kinds of offer differ in length:
  // Golives offers send a code and a mark, Embers packs a code alone. Hence the optional field in
  // the route.
  const std::string fields = call.FieldsText();
  for (const rules::GolivesOffer& offer : rules::kGolivesOffers) {
    if (fields != rules::JoinFields({offer.code, rules::kGolivesOfferMark})) continue;
    call.player.Spend(rules::currency::kEmbers, offer.embers);
    return call.player.Give(rules::currency::kGolives, offer.golives);
  }
  for (const rules::EmbersPack& pack : rules::kEmbersPacks) {
    if (fields != pack.code) continue;
    RequireFreeGoods(call);
    return call.player.Give(rules::currency::kEmbers, pack.embers);
  }
  Refuse("unknown offer");
}

void GetShopAvatar(Call& call) {
  call.player.GiveAvatar(rules::kShopAvatar);
}

void BuyClassicSkin(Call& call) {
  RequireFreeGoods(call);
  const std::string& code = call.Text(0);
  const Row& offer = call.tables["shopskins"].Get(code);
  // Without this check a repeated request would hand out the gift currency again.
  Require(!call.player.skins.Owns(code), "owned already");
  call.player.GiveSkin(code);
  call.player.Give(offer.Text("SkinGiftCurr"), offer.Int("SkinGiftValue"));
}

}  // namespace

void AddShopEndpoints(Routes& routes) {
  routes.Add("shop/merchants/getDailyGift", GetDailyGift, {.repeatable = true});
  routes.Add("shop/buyShopCurrency", BuyShopCurrency, {.fields = 1, .optionalFields = 1});
  routes.Add("shop/getShopAvatar", GetShopAvatar);
  routes.Add("shop/buyClassicSkin", BuyClassicSkin, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
