/*
 * Buys from the supply's bundles and offers and checks their counters, notes and prices as
 * purchases and days go by. Each visit goes in through EnterSupply or the shop's own button, and
 * the clock is moved between visits to bring on the next day or step. The last test writes unusual
 * values into the save first and then looks at the faces that the cards draw from them.
 */
#include "core/widgets/NotEnough.h"
#include "engine/render/text/Text.h"
#include "journeys/CoverCheck.h"
#include "journeys/shop/ShopJourney.h"

namespace brisquel {
namespace {

// The card may lie outside the view, so it is scrolled to before its button is tapped.
void Take(ShopJourney& game, const std::string& code) {
  game.ScrollTo(code);
  game.Request(code + "/Buy");
}

bool LooksShort(ShopJourney& game, const std::string& code) {
  // A frame has to pass before the colour can follow a purchase just made.
  game.Step();
  return game.Find(code + "/Cost/Amount")->Get<Text>()->GetColor() == kNotEnoughColor;
}

TEST(Supply, EachKindOfBundleAndAnOffer) {
  ShopJourney game([](server::Player& player) { player.wallet = {{"C04", 2999}}; });
  game.EnterSupply();
  for (const char* code : {"BUML2", "BUML2", "BUSU1", "BUDL1"}) Take(game, code);
  for (const char* button : {"BUML2/Buy", "BUSU1/Buy", "BUDL1/Buy"}) EXPECT_EQ(game.TextOf(button), "Sold Out");
  EXPECT_EQ(game.TextOf("BUML2/Counter"), "0/2");
  EXPECT_EQ(game.Held("C22"), 1000);

  Take(game, "BULM1");
  // The bundle unlocks two avatars, shown one after the other, and each has to be tapped away.
  game.Tap("ProfileAvatarUnlocked");
  game.Tap("ProfileAvatarUnlocked");
  // The capitals differ from those of the other bundles above, and the comparison is exact.
  EXPECT_EQ(game.TextOf("BULM1/Buy"), "SOLD OUT");
  game.Tap("BULM1/Info");
  game.WaitForText("Fuse PP");
  ExpectClosesAtTheBottom(game, "SupplyInfoPanelEX1/Board", "SupplyInfoPanelEX1/Close");
  game.Tap("SupplyInfoPanelEX1/Close");

  game.Tap("OffersButton");
  // A price beyond the purse is marked, also once a purchase has emptied it, and its tap still says what is missing.
  EXPECT_EQ(game.TextOf("OFSL4/Note"), "Once a week");
  EXPECT_FALSE(LooksShort(game, "OFSL4"));
  EXPECT_TRUE(LooksShort(game, "OFGL1"));
  EXPECT_TRUE(LooksShort(game, "OFCR1"));
  // OFSL4 is within reach of the purse until this purchase leaves 2.499 Silver Caps.
  Take(game, "OFSL1");
  EXPECT_EQ(game.TextOf("Silver/Balance"), "2.499");
  EXPECT_TRUE(LooksShort(game, "OFSL4"));
  Take(game, "OFSL4");
  game.WaitForText("Not enough Silver Caps");
  game.Press("Gold/Balance");
  game.WaitForText("Gold Butter");
  game.Release();
  game.WaitUntilGone("CurrencyInfoPanel");
  game.RestartAndCompare();

  game.EnterSupply();
  EXPECT_EQ(game.TextOf("BUSU1/Title"), "Brave climb - STEP 1");
  // No month is longer than 31 days, so the clock surely lands in another one.
  game.AdvanceClock(std::chrono::days(31));
  game.EnterSupply();
  EXPECT_EQ(game.TextOf("BUSU1/Title"), "Brave climb - STEP 2");
  EXPECT_EQ(game.TextOf("BUML2/Counter"), "2/2");
  Take(game, "BUML2");
  EXPECT_EQ(game.TextOf("BUML2/Counter"), "1/2");
}

TEST(Supply, TheDrillerPaysForSevenDays) {
  ShopJourney game([](server::Player& player) { player.wallet = {}; });
  for (int day = 1; day <= 7; ++day) {
    game.EnterSupply();
    game.Request("BUDR1/Buy");
    EXPECT_EQ(game.TextOf("BUDR1/Note"), fmt::format("Days Claimed: {}", day));
    EXPECT_EQ(game.TextOf("BUDR1/Buy"), "Claimed");
    if (day == 1) game.RestartAndCompare();
    // The last pass moves on to an eighth day, on which neither the restart nor a visit pays any
    // more.
    game.AdvanceClock(std::chrono::days(1));
  }
  EXPECT_EQ(game.Held("C01"), 1100);
  game.Restart();
  EXPECT_EQ(game.Held("C01"), 1100);
  game.EnterSupply();
  EXPECT_FALSE(game.CanTap("BUDR1/Buy"));

  // Seven more days on, a new run begins and its count starts again at 1.
  game.AdvanceClock(std::chrono::days(7));
  game.EnterSupply();
  game.Request("BUDR1/Buy");
  EXPECT_EQ(game.TextOf("BUDR1/Note"), "Days Claimed: 1");
}

TEST(Supply, OddSavesShowSoldOutFaces) {
  ShopJourney game;
  for (const char* code : {"BUDR1", "BUML1", "BUSU1", "BUDL1"}) {
    game.Set(fmt::format("supply.bundles.purchasableDate.{}", code), "");
  }
  // A step beyond the seven days is shown as 7, and the card stays claimed although its claimable
  // date is long past.
  game.Set("supply.timedBundles.step.BUDR1", "9");
  game.Set("supply.timedBundles.claimableDate.BUDR1", "2001-01-01 00:00:00");
  game.Set("info.shopoffers", "{}");
  game.Tap("ShowSupplyButton");
  EXPECT_EQ(game.TextOf("BUDR1/Buy"), "Claimed");
  EXPECT_EQ(game.TextOf("BUDR1/Note"), "Days Claimed: 7");
  for (const char* button : {"BUML1/Buy", "BUSU1/Buy", "BUDL1/Buy"}) EXPECT_EQ(game.TextOf(button), "Sold Out");
  game.Tap("OffersButton");
  EXPECT_EQ(game.TextOf("OFEM1/Buy"), "SOLD OUT");
}

}  // namespace

}  // namespace brisquel
