/*
 * Follows the stock of the merchants and the capsules through purchases, refreshes and the passing
 * of time. The server's player is seeded with a purse, offers and bars, the test buys or refreshes
 * through the panels, and the clock is moved forward to bring the timed refreshes on. Several
 * tests also steer Http, to record what is sent or to hold an answer back, and compare the shop's
 * saved refresh dates with the clock.
 */
#include <cmath>
#include <set>
#include <vector>

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "journeys/CannotActCheck.h"
#include "journeys/shop/ShopJourney.h"
#include "rules/Counters.h"
#include "rules/DateChange.h"
#include "rules/Shop.h"

namespace brisquel {
namespace {

// Needs the section on show and its ad for the day unspent. It watches the ad through to its
// reward, waits for the count to reach 0/1, then taps the spent button again, which must still
// answer with a reason although it looks disabled.
void RefreshWithAd(ShopJourney& game, std::string_view section) {
  const std::string button = fmt::format("{}/RefreshWithAdButton", section);
  ExpectLooksDisabled(game, button, false);
  game.Tap(button);
  game.Tap("InfoAlert/Confirm");
  game.Tap("CollectAdReward");
  game.WaitUntil([&] { return game.TextOf(button) == "0/1"; }, "the spent ad");
  ExpectLooksDisabled(game, button, true);
  game.Tap(button);
  game.WaitForText("No refresh with AD left today");
}

// Slots count from 0. Request waits for the connecting popup to go, so that several capsules can
// be bought in a row.
void BuyCapsule(ShopJourney& game, int slot) {
  game.Tap(fmt::format("Capsule{}", slot));
  game.Request("BuyItemPanel/PurchaseButton");
}

float FillOf(Journey& game, std::string_view image) {
  return game.Find(image)->Get<Image>()->FillAmount();
}

TEST(ShopMerchants, SellPPAndPayTheFullBar) {
  ShopJourney game([](server::Player& player) {
    // 150 covers either offer but not both: after the first, 150 - 100 = 50 is one short of the
    // second's 51.
    player.wallet = {{"C01", 150}};
    player.powers["PP4"] = {.stars = 3, .pp = 600};
    player.powers["PP1"] = {.stars = 5};
    player.merchants = {.offers = {{{"PP4", 400, {"C01", 100}, 10}, {"PP1", 152, {"C01", 51}, 10}}},
                        .bar = 95,
                        .nextRefresh = rules::NextDateChange(player.Now())};
  });
  // At 95 the bar is not full, so the same button that later claims the reward just opens a
  // balloon.
  game.Tap("MerchantsBarClaimButton");
  game.Tap("BarInfoBalloon");
  ExpectCannotAct(game, "Merchant2/Plate", "Merchant2/Cost/Amount", false);
  game.Tap("Merchant1/OfferButton");
  EXPECT_FLOAT_EQ(FillOf(game, "PPBar/Fill"), 600 / 2500.0f);
  game.Tap("BuyPPPanel/PurchaseButton");
  game.WaitForText("PP x400 purchased");
  game.WaitUntilGone("Merchant1/Offer");
  // The purse no longer covers the other merchant's 51 Embers: its card and its buy button say so at once.
  ExpectCannotAct(game, "Merchant2/Plate", "Merchant2/Cost/Amount", true);
  EXPECT_EQ(game.GetInt("powers.pp.PP4"), 1000);
  EXPECT_EQ(game.TextOf("MerchantsBar/Bar"), "100 %");

  game.Tap("Merchant2/OfferButton");
  EXPECT_EQ(game.TextOf("Infusion"), "30");
  ExpectCannotAct(game, "BuyPPPanel/PurchaseButton", "BuyPPPanel/PurchaseButton/Price/Amount", true);
  game.Tap("BuyPPPanel/PurchaseButton");
  game.WaitForText("Not Enough Embers");
  game.Tap("BuyPPPanel/Close");

  game.Tap("MerchantsBarClaimButton");
  game.Tap("ClaimRewardPanel");
  EXPECT_EQ(game.TextOf("MerchantsBar/Bar"), "0 %");
  game.RestartAndCompare();
}

TEST(ShopMerchants, RefreshByEmbersByAdAndByTime) {
  ShopJourney game(Enrich);
  game.Tap("Merchants/RefreshWithEmbersButton");
  game.Request("InfoAlert/Confirm");
  // The refresh costs 50: 10,000 - 50 = 9950.
  EXPECT_EQ(game.Held("C01"), 9950);
  EXPECT_EQ(game.TextOf("Merchants/RefreshWithEmbersButton"), "4/5");
  RefreshWithAd(game, "Merchants");
  game.Tap("Merchant1/OfferButton");
  game.Request("BuyPPPanel/PurchaseButton");
  game.RestartAndCompare();

  game.EnterShop();
  EXPECT_TRUE(game.IsShown("Merchant1/SoldOut"));
  game.Tap("Merchant2/OfferButton");
  // The clock moves while the second merchant's panel is open: the timed refresh has to close it,
  // as its offer is gone, and put a new offer in the sold place.
  game.AdvanceClock(std::chrono::days(1));
  game.WaitUntilGone("BuyPPPanel");
  game.WaitFor("Merchant1/Offer");
  game.Run(1);
  // More than one would mean that the refresh had built new cards beside the old ones.
  EXPECT_EQ(game.FindAll("Capsule0").size(), 1);
  const std::string date = game.Get("shop.merchants.refreshDate");
  const std::string power = game.Get("shop.merchants.ppCode.1");
  // The same date and power after a restart show that the refresh was saved and not drawn a second
  // time.
  game.Restart();
  EXPECT_EQ(game.Get("shop.merchants.refreshDate"), date);
  EXPECT_EQ(game.Get("shop.merchants.ppCode.1"), power);
}

// A refresh that the purse cannot pay says so on its pill, as a price does, and one of the day's that is spent wears
// steel; the taps still say why.
TEST(ShopStock, RefreshesLookWhatTheyCannotDo) {
  ShopJourney game([](server::Player& player) {
    // Enough for one refresh of the capsules but not for one of the merchants, so the two pills
    // must look different. Paying for the capsules then empties the purse, and their pill changes
    // too.
    player.wallet = {{"C01", rules::kCapsulesRefreshCost}};
    player.dailies[rules::daily::kMerchantsRefreshAd] = 0;
  });
  const auto pill = [](std::string_view section) { return fmt::format("{}/RefreshWithEmbersButton", section); };
  ExpectCannotAct(game, pill("Merchants"), pill("Merchants") + "/Label", true);
  ExpectLooksDisabled(game, "Merchants/RefreshWithAdButton", true);
  game.Tap(pill("Merchants"));
  game.WaitForText("Not enough Embers");
  game.GlideTo("Items");
  ExpectCannotAct(game, pill("Items"), pill("Items") + "/Label", false);
  ExpectLooksDisabled(game, "Items/RefreshWithAdButton", false);
  game.Tap(pill("Items"));
  game.Request("InfoAlert/Confirm");
  ExpectCannotAct(game, pill("Items"), pill("Items") + "/Label", true);
  game.RestartAndCompare();
}

// Half a second into the second under way, the whole seconds left are one fewer than the whole seconds of the clock.
TEST(ShopStock, CountsDownTheWholeSecondsLeft) {
  ShopJourney game;
  // The comparison is exact, so the loop ends only because the clock's steps land on the half
  // second itself.
  do game.Step();
  while (std::fmod(Clock::UnixSeconds(), 1) != 0.5);
  for (const auto& [panel, key, name] : {std::tuple{"Merchants", "shop.merchants.refreshDate", "merchants"},
                                         {"Items", "shop.items.refreshDate", "items"}}) {
    // With the refresh at second 100 and the clock at 40.5, 59.5 seconds are left: the label shows
    // 59, which is 100 - 40 - 1.
    const std::chrono::seconds left(ToUnixSeconds(ParseDate(game.Get(key))) - ToUnixSeconds(Clock::Now()) - 1);
    EXPECT_EQ(game.TextOf(fmt::format("{}/RefreshTimer/Label", panel)),
              fmt::format("New {} in: {:%Hh %Mm %Ss}", name, left));
  }
}

// The countdowns end while the loading screen covers the shop: their refreshes wait for its next opening.
TEST(ShopStock, ACountdownThatEndsAsTheShopGoesWaitsForItsNextOpening) {
  constexpr float kFourFrames = 4 / 60.0f;
  ShopJourney game;
  // Shared with the fault function, which Http keeps and may still call once this test's own
  // variables are gone.
  auto refreshes = std::make_shared<std::vector<std::string>>();
  Http::SetFaults([refreshes](const std::string& url) {
    // The address is cut at its query, so that a request sent twice counts as one in the set
    // below.
    if (url.find("ByTime") != std::string::npos) refreshes->push_back(url.substr(0, url.find('?')));
    return Http::Fault::None;
  });
  game.Tap("BackButton");
  // Four frames after the tap the shop is on its way out but not yet gone, which is when its
  // countdowns are made to end.
  game.Run(kFourFrames);
  game.AdvanceClock(std::chrono::days(1));
  game.WaitFor("MainMenu");
  game.Run(1);
  EXPECT_THAT(*refreshes, testing::IsEmpty());

  game.GoToScene("ShopMenu");
  // A day on, the first of each is refused for its expired token, and sent again after a new sign-in.
  game.WaitUntil([&] { return std::set(refreshes->begin(), refreshes->end()).size() == 2; }, "both refreshes");
  game.WaitUntilGone("ConnectingPopup");
  for (const char* key : {"shop.merchants.refreshDate", "shop.items.refreshDate"}) {
    EXPECT_GT(ParseDate(game.Get(key)), Clock::Now()) << key;
  }
}

TEST(ShopCapsules, SellOutAndComeBackTheNextDay) {
  ShopJourney game([](server::Player& player) {
    Enrich(player);
    player.capsules.bar = 50;
  });
  game.GlideTo("Items");
  ExpectLooksDisabled(game, "Items/RefreshWithEmbersButton", false);
  for (int slot = 0; slot < 9; ++slot) BuyCapsule(game, slot);
  ExpectLooksDisabled(game, "Items/RefreshWithEmbersButton", true);
  ExpectLooksDisabled(game, "Items/RefreshWithAdButton", true);
  game.Tap("Items/RefreshWithEmbersButton");
  game.WaitForText("All offers sold, please wait next refresh");
  game.Tap("BarReward1");
  game.Tap("ClaimRewardPanel");
  game.RestartAndCompare();

  // Hours later on, all nine places are still sold out; the next day fills them again.
  game.AdvanceClock(std::chrono::hours(4));
  game.EnterShop();
  EXPECT_EQ(game.FindAll("ItemsCapsulesPanel/SoldOut").size(), 9);
  game.RestartAndCompare();

  game.AdvanceToNextDay();
  game.EnterShop();
  EXPECT_FALSE(game.IsShown("ItemsCapsulesPanel/SoldOut"));
  game.RestartAndCompare();
}

// The shop is left by code while a purchase is on its way: its reply keeps the purchase all the same.
TEST(ShopStock, APurchaseAnsweredAfterTheShopHasGoneIsKept) {
  const struct {
    std::string_view section;
    std::vector<std::string_view> taps;
  } cases[] = {
      {"Golives", {"GolivesPack1/Buy"}},
      {"Items", {"Capsule0", "BuyItemPanel/PurchaseButton"}},
      {"Merchants", {"Merchant1/OfferButton", "BuyPPPanel/PurchaseButton"}},
  };
  ShopJourney game(Enrich);
  const auto wallet = [&] { return std::tuple{game.Held("C01"), game.Held("C02"), game.Held("C03")}; };
  for (const auto& [section, taps] : cases) {
    SCOPED_TRACE(section);
    game.EnterShop();
    game.GlideTo(section);
    // Opens the panels with all taps but the last, which is the one that sends the purchase and so
    // waits for the held pace.
    for (size_t tap = 0; tap + 1 < taps.size(); ++tap) game.Tap(taps[tap]);
    Http::SetPace(Http::Pace::Held);
    game.Tap(taps.back());
    game.GoToScene("OptionsMenu");
    // Read while the answer is still held. Taken after the pace is let go, it could already
    // include the purchase, and the wait would never end.
    const auto before = wallet();
    Http::SetPace(Http::Pace::Lockstep);
    game.WaitUntil([&] { return wallet() != before; }, "the purchase");
    game.RestartAndCompare();
  }
}

// Refreshed in the day's last hour, the capsules restock at 07:00, however often the shop opens before then.
TEST(ShopCapsules, KeepTheirNextRefreshUntilItComes) {
  constexpr int64_t kDay = 24 * 3600;
  ShopJourney game;
  // Moves the clock forward to the next time it shows timeOfDay. From 10:00 to 06:00 that is (6 -
  // 10 + 24) % 24 = 20 hours; the added day keeps the remainder from going negative. The shop is
  // left first, so that it opens afresh at the new time.
  const auto goOnTo = [&](std::chrono::seconds timeOfDay) {
    const int64_t now = ToUnixSeconds(Clock::Now());
    game.GoToScene("MainMenu");
    game.AdvanceClock(std::chrono::seconds((timeOfDay.count() - now % kDay + kDay) % kDay));
    game.EnterShop();
    return ToUnixSeconds(Clock::Now());
  };
  using namespace std::chrono_literals;
  const int64_t lateAtNight = goOnTo(23h + 30min);
  // From 23:30 this goes back to that day's midnight, then on by a day, seven hours and five
  // seconds: 07:00:05 the next morning.
  const std::string restock = FormatDate(FromUnixSeconds(lateAtNight - lateAtNight % kDay + kDay + 7 * 3600 + 5));
  EXPECT_EQ(game.Get("shop.items.refreshDate"), restock);

  goOnTo(6h);
  EXPECT_EQ(game.Get("shop.items.refreshDate"), restock);
  // At 06:00:00 there are 1 h 0 min 5 s to go, so the label reads 01h 00m for about five seconds.
  // The seconds are left out of the match.
  game.WaitUntil([&] { return game.TextOf("Items/RefreshTimer/Label").starts_with("New items in: 01h 00m"); },
                 "an hour's countdown");
  game.RestartAndCompare();
}

TEST(ShopCapsules, RefreshesSpareWhatIsSoldAndCloseTheBuyPanel) {
  ShopJourney game([](server::Player& player) {
    Enrich(player);
    player.capsules.bar = 250;
  });
  game.GlideTo("Items");
  // A bar of 250 stands an eighth of the way into the third segment, so the third reward is out of
  // reach. Claiming the second spends part of the bar and drops it to the middle of the first
  // segment.
  EXPECT_FLOAT_EQ(FillOf(game, "Segment3/Fill"), 0.125f);
  EXPECT_FALSE(game.CanTap("BarReward3"));
  game.Tap("BarReward2");
  game.Tap("ClaimRewardPanel");
  EXPECT_FLOAT_EQ(FillOf(game, "Segment1/Fill"), 0.5f);
  EXPECT_EQ(game.Held("C05"), 1);

  BuyCapsule(game, 4);
  game.Tap("Items/RefreshWithEmbersButton");
  game.Request("InfoAlert/Confirm");
  // The capsule and the refresh together have taken 25 Embers.
  EXPECT_EQ(game.Held("C01"), 9975);
  RefreshWithAd(game, "Items");

  game.Tap("Capsule5");
  // The timed refresh closes the panel of an unsold capsule, yet the one sold before all three
  // refreshes stays sold.
  game.AdvanceClock(std::chrono::hours(4));
  game.WaitUntilGone("BuyItemPanel");
  EXPECT_TRUE(game.IsShown("Capsule4/SoldOut"));
  game.RestartAndCompare();
}

}  // namespace

}  // namespace brisquel
