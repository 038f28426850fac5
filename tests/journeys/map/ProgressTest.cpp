/*
 * Checks how progress shows on the map: which levels, acts, worlds and difficulties a win opens,
 * how the view moves on to the next level, and how stars turn into gifts. Most tests start from a
 * number of cleared levels just short of a threshold, win the level that crosses it and look at
 * the screens above. The medal and trophy thresholds are checked on their functions alone, without
 * a game.
 */
#include "MapJourney.h"
#include "core/game/GameManagerScript.h"
#include "engine/net/Http.h"
#include "map/Progress.h"

namespace brisquel {
namespace {

TEST(MapProgress, AFirstWinIsStampedAndRollsOn) {
  MapJourney game;
  EXPECT_FALSE(game.CanTap("World2/WorldButton"));
  game.OpenLevels();
  EXPECT_EQ(game.TextOf("SkipTicketsButton/Label"), "locked");
  // Going back from level 1 leads round to level 8, which is still locked; NextLevelButton returns
  // to level 1.
  game.Tap("PrevLevelButton");
  game.WaitForLevel(8);
  EXPECT_TRUE(game.IsShown("LevelLock"));
  EXPECT_FALSE(game.CanTap("PlayButton"));
  game.Tap("NextLevelButton");
  game.Play();
  EXPECT_EQ(game.GetInt("energy.energyValue"), 5);

  game.WinAndReturn();
  // The view comes back on the level just won, to stamp it, and only then rolls on to level 2.
  // These two checks must therefore stand before the wait.
  EXPECT_TRUE(game.IsShown("ClearedLevel"));
  EXPECT_EQ(game.PictureOf("LevelNumber"), "Level1");
  game.WaitForLevel(2);
  // The mark of a fresh clear is used up by the stamp, so a later visit does not play it again.
  EXPECT_EQ(game.GetInt("adventure.clearedLevel.w1.0"), 0);
  const std::string countdown = game.TextOf("EnergyTimer");
  game.Run(2);
  // The timer has two digits on each side of the colon, so comparing the texts compares the times.
  EXPECT_LT(game.TextOf("EnergyTimer"), countdown);
  game.RestartAndCompare();
}

TEST(MapProgress, TheLevelThatWasPressedStartsThoughTheViewRollsOn) {
  MapJourney game(PlayerKind::Ready, WithCleared(13));
  game.OpenWorld();
  // Marks level 13 as just cleared, so the view opens on it, number 5 of act 2, and soon rolls on
  // to number 6.
  game.Set("adventure.clearedLevel.w1.0", "13");
  game.OpenAct(2);
  // The server's answer to the start is held back until the view has rolled on. A start that read
  // the level from the view when the answer came would begin level 14.
  Http::SetPace(Http::Pace::Held);
  game.Tap("PlayButton");
  game.WaitForLevel(6);
  Http::SetPace(Http::Pace::Lockstep);
  game.WaitFor("Gameplay");
  EXPECT_EQ(GameManagerScript::Instance()._level, 13);
  EXPECT_EQ(game.Get("adventure.gameData.cleared"), "True");
  // Counted from 0 within the act: level 13 is the fifth of act 2, hence 4.
  EXPECT_EQ(game.GetInt("adventure.lastLevelPlayed"), 4);
  game.EditPlayer([](server::Player& player) { EXPECT_EQ(player.adventure.play->level.level, 13); });
}

TEST(MapProgress, TheEighthLevelOpensTheNextAct) {
  MapJourney game(PlayerKind::Ready, WithCleared(7));
  game.OpenWorld();
  EXPECT_EQ(game.TextOf("Act1/StarScorePanel"), "21 / 24");
  // Medals go by the levels' own medals and not by their stars: seven levels with 2 each make 14,
  // past the 8 for the first and short of the 16 for the second.
  EXPECT_TRUE(game.IsShown("Act1/Medal1") && !game.IsShown("Act1/Medal2"));
  EXPECT_FALSE(game.CanTap("Act2"));
  game.OpenAct();
  game.WaitForLevel(8);
  game.Play();
  game.WinAndReturn();
  EXPECT_TRUE(game.IsShown("Act1/Cleared"));
  EXPECT_FALSE(game.CanTap("Act3"));
  game.OpenAct(2);
  game.WaitForLevel(1);
  game.RestartAndCompare();
}

TEST(MapProgress, TheLastLevelOpensVeteranAndTheNextWorld) {
  MapJourney game(PlayerKind::Ready, [](server::Player& player) {
    WithCleared(23)(player);
    // Six gifts of 12 stars each use up the 72 stars that 24 levels can give. With all of them
    // claimed, the dot checked below can only stand for the new difficulty.
    player.claimedSteps["ADVACTS_W1_D0"] = 6;
  });
  game.OpenLevels(3);
  game.Play();
  game.WinAndReturn();
  game.WaitForText("VETERAN UNLOCKED !");
  game.Tap("CloseUnlockButton");
  EXPECT_FALSE(game.IsShown("AdvPowersPanel"));
  EXPECT_TRUE(game.IsShown("CurrentDifficultyButton/Dot"));

  game.Tap("CurrentDifficultyButton");
  game.WaitFor("Difficulty2/Hint");
  EXPECT_THAT(game.TextOf("Difficulty2/Hint"), testing::HasSubstr("Chapter 24 on <color=#f400ff>VETERAN"));
  // The list shows the difficulty being played.
  EXPECT_TRUE(game.IsShown("Difficulty0/Chosen") && !game.IsShown("Difficulty1/Chosen"));
  game.Tap("Difficulty1/Choice");
  game.WaitFor("Act1/Element2");
  game.Tap("CurrentDifficultyButton");
  EXPECT_TRUE(game.IsShown("Difficulty1/Chosen") && !game.IsShown("Difficulty0/Chosen"));
  game.Tap("CloseDifficultyButton");
  EXPECT_FALSE(game.IsShown("CurrentDifficultyButton/Dot"));
  // Stars and open acts are counted for each difficulty, so Veteran begins with none and with its
  // second act shut.
  EXPECT_EQ(game.TextOf("StepText0"), "0/12");
  EXPECT_FALSE(game.CanTap("Act2"));
  game.Tap("BackButton");
  game.OpenWorld(2);
  // The difficulty is chosen for each world, so world 2 is not moved to Veteran by the choice made
  // in world 1.
  EXPECT_EQ(game.TextOf("CurrentDifficultyButton/Label"), "CHALLENGER");
  game.RestartAndCompare();
}

TEST(MapProgress, MedalsAndTrophiesComeAtTheirThresholds) {
  // Each threshold is tried at its value and one below: 8, 16 and 22 for an act, then 96, 144 and
  // 180 for a world.
  for (const auto& [sum, medals] : {std::pair{7, 0}, {8, 1}, {15, 1}, {16, 2}, {21, 2}, {22, 3}}) {
    EXPECT_EQ(ActMedals(sum), medals) << sum;
  }
  for (const auto& [sum, trophy] : {std::pair{95, 0}, {96, 1}, {143, 1}, {144, 2}, {179, 2}, {180, 3}}) {
    EXPECT_EQ(WorldTrophies(sum), trophy) << sum;
  }
}

// Waits until the opening has gone, as the next tap would otherwise meet it and not the map.
void OpenGift(MapJourney& game, std::string_view gift) {
  game.Tap(gift);
  game.Tap("StartOpeningButton");
  game.Tap("EndOpeningButton");
  game.WaitUntilGone("GiftOpening");
}

TEST(MapGifts, TwelveStarsBringAGiftOnEachBar) {
  MapJourney game(PlayerKind::Ready, WithCleared(11, 1));
  game.OpenLevels(2);
  game.Play();
  game.WinAndReturn();
  // Read after the win, so that the level's own pay does not count towards the gifts.
  const int embers = game.GetInt("currency.C01");
  game.Tap("BackButton");
  game.WaitFor("CurrentDifficultyButton/Dot");
  OpenGift(game, "StarGift0");
  EXPECT_FALSE(game.IsShown("CurrentDifficultyButton/Dot"));

  game.Tap("BackButton");
  game.WaitFor("WorldsMenu");
  OpenGift(game, "StarGift0");
  EXPECT_EQ(game.PictureOf("StarGift0/Gift"), "Gift0");
  // The same stars fill two bars, that of the world and that of all worlds, and each has paid its
  // own gift.
  EXPECT_EQ(game.GetInt("currency.C01") - embers, 40 + 50);
  game.Tap("OpenQuickMenuButton");
  game.WaitFor("ToAdventure");
  EXPECT_FALSE(game.IsShown("ToAdventure/Dot"));
  game.RestartAndCompare();
}

// Ten clears with three stars make 30, enough for the gifts at 12 and 24. The second shows as
// claimable but stays shut until the first is taken. Once both are, the window moves to 36 and 48,
// and the bar runs from 24 to 48, so 30 stars fill 6 of 24, a quarter.
TEST(MapGifts, ComeInOrderAndMoveTheWindow) {
  MapJourney game(PlayerKind::Ready, WithCleared(10));
  game.WaitFor("StarGift1/ClaimablePopup");
  EXPECT_FALSE(game.CanTap("StarGift1"));
  OpenGift(game, "StarGift0");
  OpenGift(game, "StarGift1");
  EXPECT_EQ(game.TextOf("StepText0") + ' ' + game.TextOf("StepText1"), "30/36 30/48");
  EXPECT_FLOAT_EQ(game.Find("RewardsBar/Fill")->Get<Image>()->FillAmount(), 0.25f);
  game.RestartAndCompare();
}

TEST(MapGifts, AGiantGiftOpensTheNext) {
  MapJourney game(PlayerKind::Rich, [](server::Player& player) { player.adventure.scores[2] = {}; });
  const int embers = game.GetInt("currency.C01");
  // The second gift opens only once the first has been claimed, which is why the loop takes them
  // in order.
  EXPECT_FALSE(game.CanTap("GiantGift1"));
  for (const char* gift : {"GiantGift0", "GiantGift1"}) {
    game.Tap(gift);
    game.Tap("ClaimRewardPanel");
    game.WaitUntilGone("ClaimRewardPanel");
  }
  EXPECT_FALSE(game.CanTap("GiantGift2"));
  EXPECT_EQ(game.GetInt("currency.C01") - embers, 2000);
  game.RestartAndCompare();
}

}  // namespace
}  // namespace brisquel
