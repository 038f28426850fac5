/*
 * Plays whole levels with powers, events, losses and continues mixed together, and checks that a
 * win comes only with the last counted pop and that nothing of the mixture lingers. Two tests set
 * up a certain clash by hand, while the soak draws teams and bots from a seeded generator.
 * Autoplay does the tapping, and RestartAndCompare closes a play by comparing the game with its
 * state after a restart.
 */
#include <random>

#include "PowerJourney.h"
#include "engine/base/Shared.h"
#include "engine/net/Http.h"
#include "engine/scene/Stage.h"
#include "playfield/pops/ArmoredPopBase.h"
#include "playfield/pops/BalloonPop.h"
#include "playfield/pops/FuelPopBase.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

using namespace pop_code;

// A level must be won on exactly its last pop.
void ExpectNoPopLeftAtAWin() {
  // The fault hook is used only to listen: it returns None for each request, so none is made to
  // fail. The rewards request marks the win, and at that moment the nodes on the stage are looked
  // through.
  Http::SetFaults([](const std::string& url) {
    if (url.find("getAdventurePlayRewards") == std::string::npos) return Http::Fault::None;
    for (const auto& node : Shared<Stage>().Root().ChildList()) {
      const bool isCounted =
          node->TryGet<FuelPopBase>() || node->TryGet<ArmoredPopBase>() || node->TryGet<BalloonPop>();
      // The first half guards the second, so PopcornBase is asked for only on nodes of the three
      // counted kinds.
      EXPECT_TRUE(!isCounted || node->Get<PopcornBase>()->IsPopped()) << node->Name() << " is left";
    }
    return Http::Fault::None;
  });
}

TEST(Mayhem, ALossAmidPowersAnEventAndABurstBalloonIsContinuedAndWon) {
  PowerJourney game({"PP3", "PP1", ""}, 2, {1, 1, 10});
  ExpectNoPopLeftAtAWin();
  // With no events by chance, the one started below is the only one.
  game.Triggers().SetTriggerRate(0);
  // The kind sought follows from the handle passed in. Only a tappable pop less than 5 units from
  // the centre is taken, and a handle found earlier is kept when none matches.
  const auto isUp = []<class Kind>(Handle<Kind>& found) {
    for (const auto& pop : PopcornBase::Launched()) {
      if (pop.As<Kind>() && pop->IsTappable() && Length(pop->GetNode()->Position()) < 5) found = pop.As<Kind>();
    }
    return static_cast<bool>(found);
  };
  Handle<BalloonPop> balloon;
  Autoplay(game, {.reactionTime = 1, .until = [&] { return isUp(balloon); }});
  game.Triggers().StartEvent(TriggerEvent::Parse("2,0;ArmoredBalloonPopEasy,4;ArmoredBalloonPopEasy,0"));
  balloon->BlockPop();
  // Off the centre, because Fire moves each power there and taps it.
  balloon->GetNode()->SetPosition({3, 3});
  game.Run(0.6f);
  game.Fire(0);
  game.TapPop(balloon);
  game.Fire(1);
  Handle<FuelPopBase> held;
  ASSERT_TRUE(balloon->IsPopped() && isUp(held));
  // All ten lives go at once, while both powers and the event are still running.
  game.Level().AddLives(-game.kLives, false);

  game.WaitFor("LoseGamePanel");
  game.WaitUntil([&] { return game.Powers().GetActiveAbilities().empty(); }, "the end of the abilities");
  game.Continue("ContinueEmbers");
  game.WaitUntil([&] { return held->IsRunning(); }, "the held pop's second launch");
  EXPECT_GT(held->Get<Body>()->GravityScale(), 0);
  // 0.45 is the plain size, so neither the growth of PP3 nor the hold of the bomb has survived the
  // continue.
  EXPECT_FLOAT_EQ(held->GetNode()->Scale().y, 0.45f);
  game.Win();
  EXPECT_FALSE(game.IsShown("ScoreIncrementPopup1") || game.Level().IsInTriggerMode());
  game.RestartAndCompare();
}

TEST(Mayhem, EveryArmourAndATrapCanBeDodged) {
  for (const char* recipe :
       {"3,0;ArmoredPopLight,2;ArmoredPopHeavy,3;MalusTrapThorn,3;ArmoredPopPanzer,0",
        "3,0;ArmoredBalloonPopEasy,3;ArmoredBalloonPopNormal,3;MalusTrapThorn,3;ArmoredBalloonPopHard,0"}) {
    const bool balloons = std::string_view(recipe).find("Balloon") != std::string_view::npos;
    // The balloon recipe is played on level 10 and the other on level 1.
    PowerJourney game({"PP3", "", ""}, 1, {1, 1, balloons ? 10 : 1});
    game.Triggers().SetTriggerRate(0);
    // Only the level stops launching. The triggers manager stays active, unlike after HoldFire,
    // because it has to run the event.
    game.Level().SetEnabled(false);
    game.Triggers().StartEvent(TriggerEvent::Parse(recipe));
    Autoplay(game, {.until = [&] { return !game.Level().IsInTriggerMode(); }, .patience = 60});
    EXPECT_TRUE(game.IsShown("PerfectDodgePopup")) << recipe;
  }
}

// A level of each type in world 1, and a difficulty.
class CarelessPlaySoak : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  float Draw(float most) { return std::uniform_real_distribution<float>(0, most)(_random); }
  int Pick(int least, int most) { return std::uniform_int_distribution(least, most)(_random); }

  void DrawTeam(Journey& game) {
    std::array<std::string, 6> codes = {"PP1", "PP2", "PP3", "PP4", "PP5", "PP6"};
    // Taking the first three of a shuffled list gives a team without duplicates.
    std::ranges::shuffle(codes, _random);
    game.EditPlayer([&](server::Player& player) {
      player.energy.value = 1;
      player.wallet["C25"] = 1;
      player.status.lives = Pick(3, 10);
      player.team = {codes[0], codes[1], codes[2]};
      for (auto& [code, power] : player.powers) power = {.stars = Pick(1, 5), .powerClass = Pick(1, 3)};
    });
    // The edit is made to the server's player, and the restart makes the game load it.
    game.Restart();
  }

  Bot DrawBot(float mostMisses) {
    // Braced initialisers are evaluated in order, so the same seed always draws the same bot.
    return {.reactionTime = 0.1f + Draw(0.6f),
            .missChance = Draw(mostMisses),
            .thornChance = Draw(2 * mostMisses),
            .powerChance = Draw(1),
            .seed = static_cast<unsigned>(_random())};
  }

  std::mt19937 _random;
};

TEST_P(CarelessPlaySoak, AlwaysReachesAResultThatTheServerShares) {
  const auto [level, difficulty] = GetParam();
  // Difficulties run from 0 to 2, so each pair has a seed of its own: level 10 at difficulty 2
  // gives 102.
  _random.seed(static_cast<unsigned>(10 * level + difficulty));
  Journey game(DriverOptions{.seed = _random(), .player = PlayerKind::Rich});
  for (int play = 0; play < ShortOrWhole(1, 25); ++play) {
    SCOPED_TRACE(play);
    DrawTeam(game);
    ExpectNoPopLeftAtAWin();
    StartLevel(game, {1, difficulty, level});
    Autoplay(game, DrawBot(0.35f));
    // Four of five losses are continued, and the fifth is left as the result.
    if (game.IsShown("LoseGamePanel") && Pick(0, 4) > 0) {
      game.Run(Draw(4));
      game.Tap("ContinueCoin");
      game.Tap("InfoAlert/Confirm");
      game.WaitUntilGone("LoseGamePanel");
      // The second bot misses at most 8 taps in 100 instead of 35, which gives the continued level
      // a better chance of being won.
      Autoplay(game, DrawBot(0.08f));
    }
    game.WaitUntil([] { return PowerJourney::Powers().GetActiveAbilities().empty(); }, "the end of the abilities", 60);
    // Slow motion belongs to abilities, so it has to be over once the last of them is gone.
    EXPECT_EQ(Time::Scale(), 1);
    game.RestartAndCompare();
  }
}

// Five levels by three difficulties make 15 soaks, with names such as Level10D2.
INSTANTIATE_TEST_SUITE_P(Mayhem, CarelessPlaySoak,
                         testing::Combine(testing::Values(1, 3, 6, 8, 10), testing::Range(0, 3)), [](const auto& test) {
                           return fmt::format("Level{}D{}", get<0>(test.param), get<1>(test.param));
                         });

}  // namespace
}  // namespace brisquel
