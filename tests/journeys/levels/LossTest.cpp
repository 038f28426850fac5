#include "LevelJourney.h"
#include "engine/net/Http.h"

namespace brisquel {
namespace {

class LevelContinue : public testing::TestWithParam<std::tuple<const char*, const char*, int>> {};

TEST_P(LevelContinue, IsPaidOnceAndWonOnTheLastPop) {
  const auto [offer, key, price] = GetParam();
  LevelJourney game(PlayerKind::Rich);
  const int before = game.GetInt(key);
  game.Lose();
  EXPECT_TRUE(game.Heard("GameLostGameplaySFX"));
  game.Continue(offer);
  EXPECT_EQ(game.GetInt(key), before - price);
  EXPECT_EQ(game.Level().Lives(), 3);

  game.Win();
  EXPECT_EQ(game.Level().GetScoring().BestStreak(), 27);
  game.RestartAndCompare();
}

INSTANTIATE_TEST_SUITE_P(, LevelContinue,
                         testing::Values(std::tuple{"ContinueEmbers", "currency.C01", 200},
                                         std::tuple{"ContinueCoin", "currency.C25", 1},
                                         std::tuple{"ContinueAd", "dailies.ADV_CONTINUE_AD", 1}),
                         [](const auto& test) { return std::get<0>(test.param); });

TEST(LevelLoss, OffersAreRefusedInWords) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel, [](server::Player& player) {
    player.wallet = {{"C01", 199}, {"C25", 2}};
    player.dailies["ADV_CONTINUE_AD"] = 0;
  });
  game.Lose();
  game.Tap("ContinueAd");
  game.WaitForText("No continue with ADs left today");
  game.Tap("ContinueEmbers");
  game.WaitForText("Not enough Embers");
  game.Continue("ContinueCoin");

  game.Lose();
  game.Tap("ContinueCoin");
  game.WaitForText("You can continue only once");
  game.Tap("Retry");
  game.WaitFor("SkipDialogueButton");
  game.RestartAndCompare();
}

TEST(LevelLoss, IsReportedOnceAndMayStillBeContinuedWithoutEnergy) {
  LevelJourney game(PlayerKind::Rich, kFirstLevel,
                    [](server::Player& player) { player.energy = {.value = 1, .lastRefresh = player.Now()}; });
  int losses = 0;
  Http::SetFaults([&losses](const std::string& url) {
    losses += url.find("setAdventureGameLoss") != std::string::npos;
    return Http::Fault::None;
  });
  game.Lose();
  game.Tap("Retry");
  game.WaitForText("Not enough Energy");
  game.Tap("Retry");
  game.Continue("ContinueEmbers");
  game.Win();
  EXPECT_EQ(losses, 1);
  game.RestartAndCompare();
}

TEST(LevelLoss, OnTheLastPopIsWonByItsContinue) {
  LevelJourney game(PlayerKind::Rich);
  game.UsePlainPops(3);
  game.Lose();
  game.Continue("ContinueCoin");
  game.WaitFor("WinGamePanel");
}

TEST(LevelLoss, ByASecondThornStartsNoIntimidation) {
  LevelJourney game(PlayerKind::Rich);
  WaitForPlay(game);
  game.Level().AddLives(-1, false);
  for (int thorn = 0; thorn < 2; ++thorn) {
    game.Level().AddLives(-1, false);
    game.Level().IncrementThornStreak();
  }
  game.Continue("ContinueCoin");
  game.Win();
  EXPECT_EQ(game.Level().GetScoring().BestStreak(), 30);
  EXPECT_FALSE(game.Heard("IntimidationCombo"));
}

// Whatever a careless player does, the level ends, and the server agrees with what was saved.
class CarelessPlay : public testing::TestWithParam<int> {};

TEST_P(CarelessPlay, AlwaysReachesAResult) {
  const int level = GetParam();
  LevelJourney game(PlayerKind::Rich, {1, 2, level}, [](server::Player& player) {
    player.status.lives = 10;
    player.team = {"PP1", "PP2", "PP4"};
  });
  Autoplay(game, {.missChance = 0.3f, .thornChance = 0.6f, .powerChance = 0.2f, .seed = static_cast<unsigned>(level)});
  if (game.IsShown("LoseGamePanel")) {
    game.Continue("ContinueEmbers");
    Autoplay(game, {.thornChance = 0.2f, .powerChance = 0.2f});
  }
  game.RestartAndCompare();
}

INSTANTIATE_TEST_SUITE_P(EveryLevelType, CarelessPlay, testing::Values(1, 3, 6, 8, 10));

}  // namespace
}  // namespace brisquel
