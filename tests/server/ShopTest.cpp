/*
 * Checks the shop's endpoints: what they refuse, that a purchase is charged once, and when stock
 * and bundles come back. Tests set the wallet and counters with Edit, move _now by hours or days,
 * and read the stored player afterwards. A request sent again at once counts as a resend and
 * succeeds without effect, so a real second attempt has to follow another request.
 */
#include "rules/Balances.h"
#include "rules/Shop.h"
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
constexpr char kBuyPP[] = "shop/merchants/buyMerchantsPP";
constexpr char kBuyCapsule[] = "shop/items/buyItemCapsule";
constexpr char kItemsByTime[] = "shop/items/refreshItemsByTime";
constexpr char kBuyBundle[] = "shop/buyBundle";
constexpr char kDriller[] = "shop/supply/getDrillerRewards";

class ShopTest : public ServerTest {
 protected:
  static constexpr int64_t kMidnight = kStart - 12 * kHour;
  // One second past 07:00 UTC on the day after kStart.
  static constexpr int64_t kReset = kMidnight + 31 * kHour + 1;

  // A repeat of the very last request would be taken for a resend.
  void ExpectRefusedLater(const std::string& endpoint, const Fields& fields = {}) {
    Accepted("shop/buyShopCurrency", {"SHOP_C01_01"});
    ExpectRefused(endpoint, fields);
  }
};

TEST_F(ShopTest, CapsulesRestockAtFixedHours) {
  // Hours count from kMidnight, so 31 is 07:00 of the next day. At 14:59:59 the next restock is
  // 15:00:05, and from 15:00 on it is 23:00:05. At 03:00 it is 15:00:05 too, not 07:00:05.
  const std::pair<int64_t, int64_t> cases[] = {
      {3 * kHour, 15}, {15 * kHour - 1, 15}, {15 * kHour, 23}, {23 * kHour - 1, 23}, {23 * kHour, 31}};
  for (const auto& [time, hour] : cases) {
    EXPECT_EQ(rules::NextCapsulesRefresh(kMidnight + time, false), kMidnight + hour * kHour + 5) << time;
  }
  EXPECT_EQ(rules::NextCapsulesRefresh(kStart, true), kReset);
}

TEST_F(ShopTest, RefusesWhatIsUnknownUnpaidOrUnearned) {
  // The capsules' bar is one below the 200 asked for further down. Clearing the dailies takes away
  // the daily gift.
  Edit([](Player& player) {
    player.wallet = {{"C01", 24}};
    player.merchants.bar = 99;
    player.capsules.bar = 199;
    player.dailies.clear();
  });
  const std::pair<std::string, Fields> cases[] = {
      {"shop/merchants/getDailyGift", {}},
      {"shop/buyShopCurrency", {"SHOP_C02_01", "-1"}},
      {"shop/buyShopCurrency", {"SHOP_C01_01", "-1"}},
      {"shop/buyShopCurrency", {"SHOP_C01_04"}},
      {"shop/buyClassicSkin", {"SK4"}},
      {"shop/merchants/refreshMerchantsByPlayer", {"C01"}},
      {"shop/merchants/refreshMerchantsByPlayer", {"AD"}},
      {kBuyPP, {"1"}},
      {kBuyPP, {"3"}},
      {"shop/merchants/getMerchantsBarPP", {}},
      {"shop/items/refreshItemsByPlayer", {"C01"}},
      {"shop/items/refreshItemsByPlayer", {"AD"}},
      {kBuyCapsule, {"0", "C01"}},
      {kBuyCapsule, {"3", "C01"}},
      {kBuyCapsule, {"0", "C04"}},
      {"shop/items/getItemBarReward", {"200"}},
      {"shop/items/getItemBarReward", {"50"}},
      {kBuyBundle, {"OFEM1"}},
      {kDriller, {"BUDR1"}},
      {"shop/supply/buyOffer", {"OFEM1"}},
  };
  for (const auto& [endpoint, fields] : cases) ExpectRefused(endpoint, fields);
}

TEST_F(ShopTest, SellsEachThingOnceAndAnswersAResend) {
  Edit([](Player& player) { player.wallet = {{"C01", 9000}, {"C02", 90'000}}; });
  const std::pair<std::string, Fields> cases[] = {
      {"shop/merchants/getDailyGift", {}},
      {"shop/buyClassicSkin", {"SK1"}},
      {kBuyPP, {"2"}},
      {kBuyCapsule, {"1", "C02"}},
      {kBuyBundle, {"BUDL1"}},
      {kBuyBundle, {"BUSU1"}},
      {kBuyBundle, {"BUDR1"}},
      {kBuyBundle, {"BULM1"}},
      {"shop/supply/buyOffer", {"OFEM1"}},
  };
  for (const auto& [endpoint, fields] : cases) {
    Accepted(endpoint, fields);
    // Taken after the purchase, so the repeat may neither charge nor pay again.
    const auto wallet = State().wallet;
    Accepted(endpoint, fields);
    EXPECT_EQ(State().wallet, wallet) << endpoint;
    ExpectRefusedLater(endpoint, fields);
  }
}

// Nothing is charged for a grant that the balance cannot hold, and nothing of the grant is cut.
TEST_F(ShopTest, AGrantPastTheLargestBalanceIsRefusedWhole) {
  const rules::GolivesOffer& offer = rules::kGolivesOffers.front();
  const Fields buy{offer.code, rules::kGolivesOfferMark};
  // Returns an edit that leaves C02 exactly room below the largest balance. With room one less
  // than the grant the purchase is refused, and with room equal to the grant it fills the balance
  // to the top.
  const auto withGolivesBelowTheMost = [](int room) {
    return [=](Player& player) { player.wallet = {{"C01", 9000}, {"C02", rules::kMostBalance - room}}; };
  };
  Edit(withGolivesBelowTheMost(offer.golives - 1));
  ExpectRefused("shop/buyShopCurrency", buy);
  Edit([](Player& player) {
    player.wallet["C01"] = rules::kMostBalance;
    player.dailies[daily::kEmbersAd] = 1;
  });
  ExpectRefused("home/getHomeEmbersAdRewards");

  Edit(withGolivesBelowTheMost(offer.golives));
  Accepted("shop/buyShopCurrency", buy);
  EXPECT_EQ(Balance("C02"), rules::kMostBalance);
  EXPECT_EQ(Balance("C01"), 9000 - offer.embers);
}

TEST_F(ShopTest, OneSettingRefusesTheFreeGoods) {
  // The setting needs a Restart to reach the backend. What is paid for with embers is still sold.
  _options.grantsFreeGoods = false;
  Restart();
  ExpectRefused("shop/buyShopCurrency", {"SHOP_C01_01"});
  ExpectRefused("shop/buyClassicSkin", {"SK1"});
  ExpectRefused(kBuyBundle, {"BUDL1"});
  Edit([](Player& player) { player.wallet["C01"] = 250; });
  Accepted("shop/buyShopCurrency", {"SHOP_C02_01", "-1"});
}

TEST_F(ShopTest, AnEarlyRefreshKeepsTheStockAndSoldCapsulesWaitForTheReset) {
  PlayAs(TestPlayer::kRich);
  for (const char* endpoint : {kItemsByTime, "shop/merchants/refreshMerchantsByTime"}) {
    const Fields stock = Accepted(endpoint).parts;
    EXPECT_EQ(Accepted(endpoint).parts, stock);
  }
  Accepted(kBuyCapsule, {"1", "C02"});
  // At 23:00:03 the restock of 15:00:05 has passed, yet the bought capsule still reads SOLD.
  _now = kMidnight + 23 * kHour + 3;
  EXPECT_THAT(Accepted(kItemsByTime).parts[0], testing::HasSubstr("SOLD"));

  // Two seconds before the reset a refresh already counts as the one due, so the next is set a day
  // after kReset and not at kReset.
  _now = kReset - 2;
  Accepted("shop/merchants/refreshMerchantsByTime");
  EXPECT_EQ(State().merchants.nextRefresh, kReset + kDay);
  EXPECT_THAT(Accepted(kItemsByTime).parts[0], testing::Not(testing::HasSubstr("SOLD")));
}

TEST_F(ShopTest, OnlyThreePurchasesADayFillTheMerchantsBar) {
  PlayAs(TestPlayer::kRich);
  for (const int expected : {30, 60, 90, 90}) {
    // The offer is put back before each purchase because a slot sells once. Slot 1 of the request
    // is offers[0]. Three purchases add 30 each, and the fourth leaves the bar at 90.
    Edit([](Player& player) { player.merchants.offers[0] = {"PP3", 100, {"C02", 10}, 30}; });
    Accepted(kBuyPP, {"1"});
    EXPECT_EQ(State().merchants.bar, expected);
  }
}

TEST_F(ShopTest, BundlesComeBack) {
  for (int period = 0; period < 2; ++period, _now += 30 * kDay) {
    // The second call is a resend. A later one is refused, and 30 days on the bundle is sold
    // again.
    Accepted(kBuyBundle, {"BUML2"});
    Accepted(kBuyBundle, {"BUML2"});
    ExpectRefusedLater(kBuyBundle, {"BUML2"});
  }
  EXPECT_EQ(Balance("C22"), 1600);

  // After the first 5000 the total rises by 10,000, 20,000, 40,000 and then 5000, so the grant
  // doubles up to the fourth purchase and then starts over. Six days after a purchase the bundle
  // is still refused, and after seven it is sold.
  for (const int total : {5000, 15'000, 35'000, 75'000, 80'000}) {
    Accepted(kBuyBundle, {"BUSU2"});
    EXPECT_EQ(Balance("C03"), total);
    _now += 6 * kDay;
    ExpectRefusedLater(kBuyBundle, {"BUSU2"});
    _now += kDay;
  }
}

}  // namespace

}  // namespace brisquel::server
