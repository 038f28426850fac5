/*
 * Loses levels and checks the three ways to go on, by ad, Embers or coin, along with Retry and
 * Back. Most tests lose through Autoplay, while the last takes the lives directly to control the
 * order of events. They check what a continue costs, that one level allows only one, how a refusal
 * looks and reads, and that a loss reaches the server once.
 */
#include <array>

#include "LevelJourney.h"
#include "engine/net/Http.h"
#include "journeys/CannotActCheck.h"

namespace brisquel {
namespace {

// The parameters are the offer's button, the saved count that pays for it and the amount taken.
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
  // Three pops fell to lose the level and break the streak. The 27 that are left of its 30 are
  // then all caught in a row.
  EXPECT_EQ(game.Level().GetScoring().BestStreak(), 27);
  game.RestartAndCompare();
}

INSTANTIATE_TEST_SUITE_P(, LevelContinue,
                         testing::Values(std::tuple{"ContinueEmbers", "currency.C01", 200},
                                         std::tuple{"ContinueCoin", "currency.C25", 1},
                                         std::tuple{"ContinueAd", "dailies.ADV_CONTINUE_AD", 1}),
                         [](const auto& test) { return std::get<0>(test.param); });

// How each of the ad, Embers and coin offers looks: spent, its price short, or neither.
enum class Offer { Open, Short, Spent };
// The array follows the order of the names in the loop. Only a spent offer greys its button, and
// only a short one marks its price.
void ExpectOffers(LevelJourney& game, std::array<Offer, 3> looks) {
  for (int i = 0; const char* offer : {"ContinueAd", "ContinueEmbers", "ContinueCoin"}) {
    SCOPED_TRACE(offer);
    const Offer look = looks[i++];
    ExpectLooksDisabled(game, offer, look == Offer::Spent);
    ExpectCannotAct(game, fmt::format("{}/Price", offer), fmt::format("{}/Price/Label", offer), look == Offer::Short);
  }
}

TEST(LevelLoss, OffersAreRefusedInWords) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel, [](server::Player& player) {
    // 199 is one Ember less than the continue costs. With two coins, one is left after paying, so
    // the later refusal can only come from the limit of one continue.
    player.wallet = {{"C01", 199}, {"C25", 2}};
    player.dailies["ADV_CONTINUE_AD"] = 0;
  });
  game.Lose();
  ExpectOffers(game, {Offer::Spent, Offer::Short, Offer::Open});
  EXPECT_EQ(game.TextOf("ContinueAd/Price/Label"), "USED");
  ExpectLooksDisabled(game, "Retry", false);
  game.Tap("ContinueAd");
  game.WaitForText("No continue with ADs left today");
  game.Tap("ContinueEmbers");
  game.WaitForText("Not enough Embers");
  game.Continue("ContinueCoin");

  game.Lose();
  // One paid continue spends all three offers, whichever of them was used.
  ExpectOffers(game, {Offer::Spent, Offer::Spent, Offer::Spent});
  game.Tap("ContinueCoin");
  game.WaitForText("You can continue only once");
  game.Tap("Retry");
  game.WaitFor("SkipDialogueButton");
  game.RestartAndCompare();
}

// A level that was lost on the last energy, after a retry that was refused for that.
class LossWithoutEnergy : public testing::Test {
 protected:
  void SetUp() override {
    Http::SetFaults([this](const std::string& url) {
      // Adds 1 for each matching request. Returning None lets the requests through, so the loss is
      // really handled and not just counted.
      _lossesReported += url.find("setAdventureGameLoss") != std::string::npos;
      return Http::Fault::None;
    });
    _game.Lose();
    // The level took the last energy: the tap can only say so.
    ExpectLooksDisabled(_game, "Retry", true);
    _game.Tap("Retry");
    _game.WaitForText("Not enough Energy");
  }

  int _lossesReported = 0;
  // A refresh time of now leaves no elapsed time for which energy could be given back.
  LevelJourney _game{PlayerKind::Rich, kFirstLevel,
                     [](server::Player& player) { player.energy = {.value = 1, .lastRefresh = player.Now()}; }};
};

// Retry is refused twice before Back is tapped, and neither refusal may send a report of its own.
TEST_F(LossWithoutEnergy, IsReportedOnceOnTheWayBack) {
  _game.Tap("Retry");
  _game.Tap("Back");
  _game.WaitFor("WorldLevelsMenu");
  EXPECT_EQ(_lossesReported, 1);
  _game.RestartAndCompare();
}

TEST_F(LossWithoutEnergy, MayStillBeContinued) {
  _game.Continue("ContinueEmbers");
  _game.Win();
  _game.RestartAndCompare();
}

// Three pops for three lives: the last pop falls with the last life. Nothing is left to play after
// the continue, so the win must follow without any catch.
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
  // Takes one of the three lives beforehand, so that the second thorn below costs the last one.
  game.Level().AddLives(-1, false);
  for (int thorn = 0; thorn < 2; ++thorn) {
    // The life goes before the thorn is counted, so the second thorn of the streak is counted in a
    // level that is already lost.
    game.Level().AddLives(-1, false);
    game.Level().IncrementThornStreak();
  }
  game.Continue("ContinueCoin");
  game.Win();
  // No pop was missed here, as the lives were taken directly, so the streak runs over all 30.
  EXPECT_EQ(game.Level().GetScoring().BestStreak(), 30);
  EXPECT_FALSE(game.Heard("IntimidationCombo"));
}

}  // namespace
}  // namespace brisquel
