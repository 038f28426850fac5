/*
 * Checks scoring, medals, thorns and trigger events in running levels. Some tests report pops or
 * start an event straight on the managers, where exact numbers matter, and others let Autoplay
 * catch what falls. Medals are read from the level's scoring while it runs and from the saved
 * totals after a win. The recipe and rate tests need no level and work on the tables alone.
 */
#include <gmock/gmock.h>

#include "LevelJourney.h"
#include "core/save/GameSaveManager.h"
#include "engine/base/Random.h"
#include "levels/triggers/TriggerEvents.h"
#include "playfield/pops/PopCodes.h"
#include "rules/ResultBounds.h"

namespace brisquel {
namespace {

// The score is added before the streak grows, so each pop is paid by the streak that stood before
// it. The tenth pop still counts once and the eleventh is the first to count twice.
void ReportPops(LevelJourney& game, int pops) {
  for (int pop = 0; pop < pops; ++pop) {
    game.Level().AddPopsScore(1);
    game.Level().IncrementComboStreak({});
  }
}

// Starts a chosen recipe at once, without waiting for the level to roll one.
void StartEvent(std::string_view recipe) {
  Scenes::Child<GameplayTriggersManager>("GameplayTriggersManager")->StartEvent(TriggerEvent::Parse(recipe));
}

using testing::ElementsAre;

// A medal that no play of these tests wins.
constexpr char kNeverWon[] = "CS500";

int PerfectDodges() {
  return GameSaveManager::LoadJson("status.decorations")["PD1"].Int();
}

// As if the player's totals lacked it.
void ForgetMedal(std::string_view code) {
  // Removes the whole entry instead of setting it to 0, so that a later "0" must have been written
  // by the game.
  Json totals = GameSaveManager::LoadJson("status.decorations");
  totals.Remove(code);
  GameSaveManager::SaveJson("status.decorations", totals);
}

std::string MedalTotal(std::string_view code) {
  return GameSaveManager::LoadJson("status.decorations")[code].Text();
}

TEST(Countdown, LandsItsGoWholeAndOpaque) {
  LevelJourney game(PlayerKind::Rich, {2, 0, 3});
  game.WaitFor("GameStartPopup/Go");
  // It stands for a third of a second: a fade in would be most of what is seen of it.
  for (const char* part : {"GameStartPopup/Go", "GameStartPopup/Go/Label"})
    EXPECT_EQ(game.Find(part)->Alpha(), 1) << part;
}

TEST(LevelScoring, StreaksMultiplyAndBurstMedalsOnlyReachTheHud) {
  LevelJourney game(PlayerKind::Rich);
  WaitForPlay(game);
  const Scoring& scoring = game.Level().GetScoring();
  ReportPops(game, 10);
  EXPECT_EQ(scoring.GetPointsScore(), 1000);
  EXPECT_TRUE(game.IsShown("ComboStreakPopup10") && game.IsShown("Multiplier"));

  ReportPops(game, 21);
  game.Run(0.6f);
  // The first 10 pops gave 1000. Of the next 21, ten give 200 each, ten give 300 each and the last
  // gives 400, which adds 5400.
  EXPECT_EQ(scoring.GetPointsScore(), 6400);
  EXPECT_EQ(game.TextOf("TrophiesScore/Total"), "9.250");
  EXPECT_EQ(game.TextOf("PopsScore/Total"), "31");
  // In the order of the decorations table, not that of the codes' letters.
  std::vector<std::string> won;
  for (const Json& medal : MedalsToJson(scoring.MedalsGained()).Items()) won.push_back(medal["DecorationCode"].Text());
  EXPECT_THAT(won, ElementsAre("PM3", "PM4", "PM5", "PM6", "PM7", "PM8", "PM9", "PM10", "PM12", "PM15", "CS10"));
  // A streak of 31 holds 15 pops twice, at 15 and at 30.
  EXPECT_EQ(scoring.MedalsGained().CountOf("PM15"), 2);

  game.Level().ResetComboStreak();
  game.Level().SetPowersIncrement(50);
  ReportPops(game, 1);
  // The streak is back at 0, so the pop is worth 100 again, and the increment of 50 makes it 150.
  EXPECT_EQ(scoring.GetPointsScore(), 6550);
  EXPECT_EQ(scoring.BestStreak(), 31);
  EXPECT_TRUE(game.IsShown("Step0"));
  EXPECT_FALSE(game.IsShown("Step1") || game.IsShown("Multiplier"));
}

TEST(Intimidation, FollowsTwoThornsAndCanBeDodged) {
  LevelJourney game(PlayerKind::Rich);
  WaitForPlay(game);
  // A thorn, a pop and a thorn are not two in a row.
  for (int round = 0; round < 2; ++round) {
    game.Level().IncrementThornStreak();
    // The pop between the thorns starts their count over, so no event may begin.
    ReportPops(game, 1);
  }
  EXPECT_FALSE(game.Level().IsInTriggerMode());
  // Those two pops are none of the level's, and the result may claim no streak beyond what its pops give.
  game.Level().ResetComboStreak();

  const auto shooter = Scenes::Child<PopcornShooterBase>("GameplayPopsShooter");
  for (int thorn = 0; thorn < 2; ++thorn) shooter->ShootTriggerPops("MalusPopThorn");
  Autoplay(game, {.thornChance = 1, .until = [&] { return game.IsShown("IntimidationPopup"); }, .patience = 2});
  // Two thorns were taken on purpose, each for one of the three lives.
  EXPECT_EQ(game.Level().Lives(), 1);
  EXPECT_EQ(game.Level().GetActivePops(), 45);
  ForgetMedal(kNeverWon);
  game.Win();
  EXPECT_EQ(PerfectDodges(), 1);
  // The win must put the forgotten entry back, though nothing was gained for it.
  EXPECT_EQ(MedalTotal(kNeverWon), "0");
  game.RestartAndCompare();
}

TEST(LevelTypes, CanEachBeCleared) {
  Journey game(PlayerKind::Rich);
  for (const int level : {3, 6, 8, 10}) {
    StartLevel(game, {1, 0, level});
    Autoplay(game);
    EXPECT_TRUE(game.IsShown("WinGamePanel")) << level;
  }
  game.RestartAndCompare();
}

TEST(TriggerEvents, ComeOnlyOnHardLevelsOfSomeTypes) {
  LevelJourney game(PlayerKind::Rich);
  // One spelled-out pair gives the list its type, and the other rows can then be plain braces.
  for (const auto& [level, hasEvents] : {std::pair{kFirstLevel, false}, {{1, 2, 6}, false}, {{1, 2, 2}, true}}) {
    StartLevel(game, level);
    // Stops at the first event. In a level that has none, it plays on to the end, so the check
    // covers the whole level.
    Autoplay(game, {.until = [&] { return game.Level().IsInTriggerMode(); }});
    EXPECT_EQ(game.Level().IsInTriggerMode(), hasEvents) << level.level;
  }
}

TEST(TriggerEvents, EveryRecipeCountsItsArmourAndBalloons) {
  // ED1 counts 3 for its four armoured pops.
  const std::string_view shortCounted = EndlessTriggerClasses().back().recipes.front();
  for (const TriggerClasses& table : {EndlessTriggerClasses(), BalloonTriggerClasses()}) {
    for (const TriggerClass& kind : table) {
      for (const std::string_view recipe : kind.recipes) {
        const TriggerEvent event = TriggerEvent::Parse(recipe);
        // Launches whose code starts with "Malus" are to be dodged and not caught, so the recipe's
        // count leaves them out.
        const auto isCounted = [](const auto& launch) { return !launch.popCode.starts_with("Malus"); };
        const int uncounted = recipe == shortCounted ? 1 : 0;
        EXPECT_EQ(std::ranges::count_if(event.launches, isCounted) - uncounted, event.countedPops) << recipe;
        // A plain balloon lengthens the streak itself, and so does the pop in it. The server bounds results by this.
        const auto balloons = std::ranges::count(event.launches, pop_code::kBalloon, &TriggerEvent::Launch::popCode);
        // Balloons enter twice: a recipe with three armoured pops and two plain balloons may add 3
        // + 2 + 2 = 7 to the streak.
        EXPECT_LE(std::ranges::count_if(event.launches, isCounted) + balloons,
                  rules::result_bounds::kMostStreakPopsPerEvent)
            << recipe;
      }
    }
  }
}

TEST(TriggerEvents, AreRolledByTheRatesOfTheirClasses) {
  // A fixed seed makes every run roll the same events.
  Random::Seed(1);
  constexpr int kRolls = 4000;
  std::map<int, int> rolled;
  for (int roll = 0; roll < kRolls; ++roll) {
    // A rate's place in the list is its difficulty: 50 percent for 1 and 30 for 3. The remaining
    // 20 percent roll no event, which is counted under -1.
    const auto event = RollTriggerEvent(ArmoredTriggerClasses(), {0, 50, 0, 30, 0});
    ++rolled[event ? event->eventDifficulty : -1];
  }
  // Checked before the loop below, whose lookups would add any missing key. Three entries also
  // prove that no class with a rate of 0 was rolled.
  EXPECT_EQ(rolled.size(), 3u);
  for (const auto& [difficulty, percent] : {std::pair{1, 50}, {3, 30}, {-1, 20}}) {
    // Three points either way are 120 of the 4000 rolls.
    EXPECT_NEAR(100.0 * rolled[difficulty] / kRolls, percent, 3) << difficulty;
  }
}

TEST(TriggerEvents, ADodgeOnTheVeryLastPopIsInTheResult) {
  LevelJourney game(PlayerKind::Rich, {1, 1, 1});
  game.UsePlainPops(1);
  WaitForPlay(game);
  StartEvent("0,0;MalusPopThorn,0");
  // A lone thorn leaves nothing to count, so the level is not held in trigger mode.
  EXPECT_FALSE(game.Level().IsInTriggerMode());
  game.Level().RemoveFromActivePops(0, true);

  StartEvent("2,0;ArmoredPopLight,3;ArmoredPopLight,0");
  // The event starts when the level's only pop is already accounted for, so the dodge and the win
  // come together, and the dodge must still reach the saved total.
  game.Win();
  EXPECT_EQ(PerfectDodges(), 1);
  game.RestartAndCompare();
}

TEST(TriggerEvents, AHalfLaunchedEventGoesOnAfterAContinue) {
  LevelJourney game(PlayerKind::Rich, {1, 1, 1});
  game.UsePlainPops(2);
  WaitForPlay(game);
  StartEvent("2,0;ArmoredPopLight,4;MalusPopThorn,1;ArmoredPopLight,0");
  game.Run(0.8f);
  // Takes all three lives while the recipe is only partly launched.
  game.Level().AddLives(-3, false);
  game.Continue("ContinueCoin");
  EXPECT_EQ(game.Level().GetActivePops(), 3);
  EXPECT_TRUE(game.Level().IsInTriggerMode());

  game.Win();
  EXPECT_FALSE(game.Level().IsInTriggerMode());
  // The event is played to its end after the continue, but with the level lost in the middle of
  // it, it is no perfect dodge.
  EXPECT_EQ(PerfectDodges(), 0);
}

}  // namespace
}  // namespace brisquel
