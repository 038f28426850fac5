/*
 * Plays through the shop screen by its buttons and checks both what the player sees and what is
 * held afterwards. A ShopJourney takes a function that shapes the server's player, so wallets and
 * offers are settled before the shop opens; the tests then glide to a section, tap, and wait for a
 * text or a scene. Faults set on Http stay in force until they are replaced, so they go in just
 * before the step they are to hit.
 */
#include "core/assets/AssetBundlesManager.h"
#include "core/navigation/QuickMenuController.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "journeys/ToastCheck.h"
#include "journeys/levels/LevelJourney.h"
#include "journeys/shop/ShopJourney.h"
#include "rules/Balances.h"
#include "rules/DateChange.h"

namespace brisquel {
namespace {

float ScrollPosition(Journey& game) {
  return game.Find("SectionsScroll")->Get<ScrollView>()->NormalisedPosition();
}

bool IsHighlighted(Journey& game, std::string_view button) {
  return game.Find(button)->Get<Image>()->GetSprite().Name() == "Tile-gold";
}

// Built on a plain Journey, because a ShopJourney gives the player the avatar up front, and here
// it has to be seen handed out on the first visit and not on the second.
TEST(Shop, TheFirstVisitBringsTheAvatarAndTheDailyGift) {
  Journey game;
  game.Tap("ShopButton");
  game.Tap("ProfileAvatarUnlocked");
  game.Tap("ShopGiftButton");
  game.Tap("StartOpeningButton");
  game.Tap("EndOpeningButton");
  EXPECT_THAT(game.TextOf("Countdown/Time"), testing::MatchesRegex("[0-9]+h"));
  EXPECT_FALSE(game.CanTap("ShopGiftButton"));

  game.RestartAndCompare();
  game.Tap("ShopButton");
  game.WaitFor("DailyGift/Countdown");
  // A popup that came late would have this second to appear in, before its absence is checked.
  game.Run(1);
  EXPECT_FALSE(game.IsShown("ProfileAvatarUnlocked"));
  game.Tap("ShowSupplyButton");
  game.Tap("BackButton");
  game.WaitFor("ShopDivision");
  game.Tap("BackButton");
  game.WaitFor("MainMenu");
}

TEST(Shop, TheStatusBarLeadsToEmbersWhichBuyGolives) {
  // 249 falls just short of the first pack, whose price the 250 of a later test does cover.
  ShopJourney game([](server::Player& player) { player.wallet = {{"C01", 249}}; });
  game.GlideTo("Golives");
  game.Tap("GolivesPack1/Buy");
  game.WaitForText("Not Enough Embers");

  game.GoToScene("MainMenu");
  game.Tap("BuyMoreEmbersButton");
  game.Tap("GoToShopAlertPSB/Confirm");
  game.Request("EmbersPack2/Buy");
  EXPECT_TRUE(IsHighlighted(game, "ToEmbers"));
  EXPECT_EQ(game.TextOf("EmbersPack2/Goods"), "2.500");
  // 249 + 2500 = 2749, and the Golives bought below cost the same 2500, which brings the purse
  // back to 249.
  EXPECT_EQ(game.Held("C01"), 2749);

  game.GlideTo("Golives");
  EXPECT_TRUE(IsHighlighted(game, "ToGolives") && !IsHighlighted(game, "ToEmbers"));
  EXPECT_EQ(game.TextOf("GolivesPack3/Buy"), "2.500");
  game.Request("GolivesPack3/Buy");
  EXPECT_EQ(game.Held("C01"), 249);
  EXPECT_EQ(game.Held("C02"), 220'000);
  game.RestartAndCompare();
}

// The merchants are filled while their division is hidden, before they have woken.
TEST(Shop, OpenedOnTheSupplyItLeavesByTheShopWhoseMerchantsStillSell) {
  ShopJourney game([](server::Player& player) {
    player.wallet = {{"C01", 1000}};
    // The next refresh is put at the coming date change, since one already due would be sent for
    // on opening and could replace these offers.
    player.merchants = {.offers = {{{"PP4", 400, {"C01", 100}, 10}, {"PP1", 152, {"C01", 51}, 10}}},
                        .nextRefresh = rules::NextDateChange(player.Now())};
  });
  game.EnterSupply();
  EXPECT_EQ(Preferences::GetInt(QuickMenuController::kSupplyPreference), 0);
  game.Tap("BackButton");
  game.Tap("Merchant1/OfferButton");
  EXPECT_EQ(game.TextOf("BuyPPPanel/PowerPP"), "400");
  game.Request("BuyPPPanel/PurchaseButton");
  game.WaitForText("PP x400 purchased");
  ExpectToastHidesNothing(game);
  // It moves off the controls that the screen brings under it, onto a page of capsules that has no free place.
  game.GlideTo("Items");
  ExpectToastHidesNothing(game, Pilot::Hidden::WhatMustStayInSight);
  EXPECT_EQ(game.Held("C01"), 900);
  game.Tap("BackButton");
  game.WaitFor("MainMenu");
  game.RestartAndCompare();
}

// Where a page of cards leaves no place that hides nothing, the toast still leaves every title, face, timer and amount
// of the status bar in sight: the capsules reached from the merchants, the merchants under their timer, refused or
// sold to, and the skins scrolled to the middle card.
TEST(Shop, AToastOnAFullPageKeepsTitlesFacesAndTimersInSight) {
  // The last of the taps raises the toast; an empty scrollTo leaves the page where the glide put
  // it.
  struct Case {
    std::string_view section;
    std::string_view scrollTo;
    std::vector<std::string_view> taps;
    std::string_view toast;
    std::map<std::string, int> wallet;
  };
  const std::map<std::string, int> rich = {{"C01", 100'000}, {"C02", 100'000}};
  // The merchant's toast is matched without its amount, as the offers are not fixed here. The skin
  // is bought with an empty wallet, so its price does not come out of there.
  for (const Case& shown : {
           Case{"Items", "", {"Items/RefreshWithEmbersButton"}, "Not enough Embers", {}},
           Case{"Merchants", "", {"Merchants/RefreshWithEmbersButton"}, "Not enough Embers", {}},
           Case{"Merchants", "", {"Merchant1/OfferButton", "BuyPPPanel/PurchaseButton"}, "purchased", rich},
           Case{"Skins", "Skin2", {"Skin1/Buy"}, "Sweet Ice Skin purchased!", {}},
       }) {
    SCOPED_TRACE(shown.toast);
    ShopJourney game([&shown](server::Player& player) { player.wallet = shown.wallet; });
    game.GlideTo(shown.section);
    if (!shown.scrollTo.empty()) game.ScrollTo(shown.scrollTo);
    for (const std::string_view tap : shown.taps) game.Tap(tap);
    game.WaitForText(shown.toast);
    ExpectToastHidesNothing(game, Pilot::Hidden::WhatMustStayInSight);
    // A refusal keeps the purse and a purchase keeps what it bought, whatever the toast stood over.
    game.RestartAndCompare();
  }
}

TEST(Shop, AGlideToTheSectionOnShowDoesNotHoldTheScroll) {
  ShopJourney game;
  game.GlideTo("Merchants");
  game.Drag({0, -300}, {0, 300});
  // A glide still at work would use this second to pull the page back to the merchants.
  game.Run(1);
  EXPECT_LT(ScrollPosition(game), 0.95f);
}

// Golives that the balance could not hold are refused whole, and the Embers stay where they were on both sides.
TEST(Shop, GolivesPastTheLargestBalanceCostNothing) {
  // One below the most, the balance has room for a single Golive, so the pack overflows it, while
  // 250 Embers do pay the price: the refusal can come from the balance alone.
  ShopJourney game([](server::Player& player) { player.wallet = {{"C01", 250}, {"C02", rules::kMostBalance - 1}}; });
  game.GlideTo("Golives");
  game.ErrorsDuring([&] {
    game.Tap("GolivesPack1/Buy");
    game.WaitForText("A generic error has occurred");
  });
  game.Tap("Confirm");
  EXPECT_EQ(game.Held("C01"), 250);
  EXPECT_EQ(game.Held("C02"), rules::kMostBalance - 1);
  game.RestartAndCompare();
}

TEST(Shop, AFailedRefreshLeavesAWayOutAndIsTriedAgain) {
  ShopJourney game;
  game.GoToScene("MainMenu");
  // A date long past makes the merchants' refresh due as the shop opens, and the lost request then
  // brings up the retry button.
  game.Set("shop.merchants.refreshDate", "2001-01-01 00:00:00");
  Http::SetFaults([](const std::string&) { return Http::Fault::RequestLost; });
  game.Tap("ShopButton");
  game.WaitUntil([&] { return game.CanTap("Confirm"); }, "the retry button above the loading screen");
  Http::SetFaults({});
  // Without a shelf the server fails the next step of the chain.
  game.EditPlayer([](server::Player& player) { player.capsules.shelves.erase("C01"); });
  game.Set("shop.items.refreshDate", "2001-01-01 00:00:00");
  // The lost request has moved nothing yet. The retry then renews the merchants and fails at the
  // items, which the two dates show at the end: the first has changed, the second has not.
  EXPECT_EQ(game.Get("shop.merchants.refreshDate"), "2001-01-01 00:00:00");
  game.ErrorsDuring([&] {
    game.Tap("Confirm");
    game.WaitForText("A generic error has occurred");
  });
  game.Tap("Confirm");
  game.Tap("BackButton");
  game.WaitFor("MainMenu");
  EXPECT_NE(game.Get("shop.merchants.refreshDate"), "2001-01-01 00:00:00");
  EXPECT_EQ(game.Get("shop.items.refreshDate"), "2001-01-01 00:00:00");
}

TEST(Shop, ASkinIsPreviewedTakenAndWorn) {
  ShopJourney game([](server::Player& player) { player.wallet = {}; });
  game.GlideTo("Skins");
  const auto facesSeen = [&game](std::string_view watchButton) {
    game.Tap(watchButton);
    std::set<std::string> faces;
    // Twenty looks 0.07 s apart span about 1.4 s. The set keeps a sprite's name once and in order,
    // so a face that changes gives two names and a still one gives one.
    for (int look = 0; look < 20; ++look, game.Run(0.07f)) {
      faces.emplace(game.Find("Place12/Pop")->Get<Image>()->GetSprite().Name());
    }
    game.Tap("WatchSkinPanel/Close");
    return faces;
  };
  EXPECT_THAT(facesSeen("Skin3/Watch"), testing::ElementsAre("C12", "C12b"));
  EXPECT_THAT(facesSeen("Skin2/Watch"), testing::ElementsAre("C12"));

  game.Tap("Skin2/Buy");
  game.WaitForText("Panna Cotta Skin purchased!");
  ExpectToastHidesNothing(game, Pilot::Hidden::WhatMustStayInSight);
  EXPECT_EQ(game.Held("C02"), 10'000);
  game.RestartAndCompare();
  game.EnterShop();
  EXPECT_EQ(game.TextOf("Skin2/SoldOut"), "OWNED");
  EXPECT_FALSE(game.IsShown("Skin1/SoldOut"));

  for (const char* button :
       {"BackButton", "ShowcaseNavigationButton", "SelectSkinButton", "SelectSkinPanel/Next", "Select"})
    game.Tap(button);
  game.WaitFor("PopsView");
  StartLevel(game, kFirstLevel);
  WaitForPlay(game);
  // The sprite's own name is looked up in the skin's bundle and the two are compared as sprites,
  // so the check holds whichever pop the level deals first.
  const Sprite worn = game.Find("ClassicPop")->Get<SpriteRenderer>()->GetSprite();
  EXPECT_TRUE(worn == AssetBundlesManager::GetSprite("pops_classicSK2", worn.Name()));
}

}  // namespace

}  // namespace brisquel
