/*
 * Checks the summon rates that the details panel shows, first as texts that follow the chosen
 * options, then against a large number of draws made with the server's own code. Both tests reach
 * the panel through OpenRates and then set its selectors.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "journeys/CoverCheck.h"
#include "server/player/SummonDraws.h"

namespace brisquel {
namespace {

void OpenRates(Journey& game) {
  game.Tap("CrackleButton");
  game.Tap("ShowDetailsButton");
  game.Tap("RatesTab");
}

TEST(SummonRates, FollowTheSelectorsAndLeadToThePowerCard) {
  Journey game;
  OpenRates(game);
  EXPECT_EQ(game.TextOf("PP1Row/Rate"), "1.5%");
  game.Tap("SetMultiButton");
  game.Tap("SetItem3Button");
  EXPECT_EQ(game.TextOf("SPRate/Value"), "32 %");
  EXPECT_EQ(game.TextOf("PP3Row/Rate"), "8%");
  EXPECT_EQ(game.TextOf("C24Row/Rate"), "0.9%");
  EXPECT_EQ(game.TextOf("C13Row/Amount"), "1/3");
  EXPECT_FALSE(game.IsShown("C15Row/Amount"));

  game.Tap("PP1Row");
  game.Tap("AbilitiesButton");
  EXPECT_EQ(game.TextOf("CollectionCode"), "PP1/CW");
  // Each tap on the stars moves the card on by one class and opens one more panel; after the third
  // class it starts again, hence 2, 1, 0 and 2.
  for (const size_t locked : {2, 1, 0, 2}) {
    EXPECT_EQ(game.FindAll("LockedPanel").size(), locked);
    game.Tap("ClassStarsPanel");
  }
  game.Tap("ClosePowerInfoButton");

  ExpectClosesAtTheBottom(game, "ShowDetailsPanel/Frame", "CloseDetailsButton");
  game.Tap("CloseDetailsButton");
  game.Tap("ShowDetailsButton");
  game.Tap("RatesTab");
  // Reopening the panel drops the multi and the item chosen before, which had given 32 %.
  EXPECT_EQ(game.TextOf("SPRate/Value"), "13 %");
  game.RestartAndCompare();
}

TEST(SummonRates, AreWhatTheServerDraws) {
  constexpr int kDraws = 100'000;
  Journey game;
  OpenRates(game);
  game.Tap("SetMultiButton");
  game.Tap("SetItem1Button");

  const server::Tables tables(server::ServerOptions().tablesFolder);
  // These arguments must describe the same choice as the two buttons tapped above, or the rows and
  // the draws would follow different rates.
  const auto rates = server::SummonRates::Of(tables, true, "C08");
  server::Random random(1);
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < kDraws; ++draw) {
    ++drawn[server::DrawSummonReward(tables, random, rates).Text("RewardCode") + "Row"];
  }

  double total = 0;
  for (const auto& row : game.Find("RatesPanel/Rewards")->Children()) {
    const double chance = std::stod(game.TextOf(row->Name() + "/Rate")) / 100;
    // The standard deviation of a binomial count. A rate of 1.5% gives 1500 expected draws and a
    // deviation of about 38, so the count may be off by about 154.
    const double deviation = std::sqrt(kDraws * chance * (1 - chance));
    // A row whose reward was never drawn reads as 0 here, and fails if its rate is large enough.
    EXPECT_NEAR(drawn[row->Name()], kDraws * chance, 4 * deviation) << row->Name();
    total += chance;
  }
  EXPECT_NEAR(total, 1, 1e-6);
}

}  // namespace
}  // namespace brisquel
