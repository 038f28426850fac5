/*
 * Plays levels from start to win panel and checks that the panel, the game's own save and the
 * server's player agree on what a win brings. Most tests prepare a player on the server, let
 * LevelJourney enter a level, win it and read labels and save keys, then compare again after a
 * restart. Balances are read before the win, so that prizes are measured as differences. The
 * leaderboard test is the exception: it enters no level and feeds boards straight to the function
 * that judges them.
 */
#include "LevelJourney.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "data/save/Adventure.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Profile.h"
#include "engine/base/Time.h"
#include "engine/render/Placement.h"
#include "journeys/CannotActCheck.h"
#include "levels/play/Leaderboards.h"

namespace brisquel {
namespace {

// Replaces the scores of world 1 on difficulty 0 with one-star clears of the levels below the
// given one, and adds an empty entry, which is what makes that level open. For 10 this gives nine
// cleared levels and an empty tenth. The level must be at least 1, as the count of clears is level
// - 1.
void ClearUpTo(server::Player& player, int level) {
  auto& scores = player.adventure.Scores(1, 0);
  scores.assign(level - 1, {.stars = 1, .points = 100, .medals = 1});
  scores.emplace_back();
}

TEST(LevelWin, FirstClearThenAReplayWithoutTheStory) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel,
                    [](server::Player& player) { player.adventure.activeBoosts = {"C10"}; });
  const int golives = game.GetInt("currency.C02");
  game.Tap("SkipDialogueButton");
  game.WaitForText("HUD shows gameplay vital information");
  EXPECT_FALSE(game.IsShown("ClosePages"));
  // There are two pages, and the count is shown on the first only; on the last page NextPage looks
  // disabled in its turn.
  EXPECT_EQ(game.TextOf("PageCount"), "1/2");
  ExpectLooksDisabled(game, "PreviousPage", true);
  ExpectLooksDisabled(game, "NextPage", false);
  game.Tap("NextPage");
  EXPECT_FALSE(game.IsShown("PageCount"));
  ExpectLooksDisabled(game, "PreviousPage", false);
  ExpectLooksDisabled(game, "NextPage", true);
  game.Tap("PreviousPage");
  game.Tap("ClosePages");

  game.Win();
  EXPECT_EQ(game.TextOf("ScoreText"), "6.000");
  EXPECT_TRUE(game.IsShown("Star2") && game.IsShown("NewRecord") && game.IsShown("FirstClear"));
  // The tag sits clear of the caption and of every reward card, and the lunchbox stands on a card of its own.
  const auto boxOf = [&game](const Handle<Node>& node) { return BoundsOf(node->Box(), node->ToWorld()); };
  const Rect tag = boxOf(game.Find("FirstClear"));
  EXPECT_FALSE(HasArea(Overlap(tag, boxOf(game.Find("Rewards/Caption")))));
  const auto cards = game.FindAll("Tiles/WinGameReward(Clone)");
  // The count is checked before the loop, which would pass without a single check if no card were
  // found.
  EXPECT_EQ(cards.size(), 3u);
  for (const Handle<Node>& card : cards) EXPECT_FALSE(HasArea(Overlap(tag, boxOf(card))));
  EXPECT_TRUE(game.IsShown("LunchboxCard/Lunchbox"));
  EXPECT_TRUE(game.Heard("GameWinGameplaySFX"));
  EXPECT_EQ(save::FindScore(1, 0, 1), (save::LevelScore{3, 6000, 3}));
  // An empty score still has to be there: it is the entry that opens level 2, and an absent one
  // would not compare equal.
  EXPECT_EQ(save::FindScore(1, 0, 2), save::LevelScore{});
  EXPECT_EQ(game.Get("adventure.clearedLevel.w1.0"), "1");
  // The first win leaves the boost active. It is the start of the replay that uses it up, as the
  // empty value after PlayAgain shows.
  EXPECT_EQ(game.Get("adventure.activeBoosts.C10"), "Y");
  EXPECT_EQ(game.GetInt("currency.C02"), golives + 1000);
  EXPECT_TRUE(AlertsNotificationManager::CheckNotification("dailyTask", "0"));

  ExpectLooksDisabled(game, "PlayAgain", false);
  game.Tap("PlayAgain");
  game.WaitFor("GameStartPopup");
  // Each start costs one point of six: the first level left 5, the replay leaves 4.
  EXPECT_EQ(game.GetInt("energy.energyValue"), 4);
  EXPECT_EQ(game.Get("adventure.activeBoosts.C10"), "");
  game.Win();
  EXPECT_FALSE(game.IsShown("NewRecord") || game.IsShown("FirstClear"));
  EXPECT_EQ(game.TextOf("Gained"), "+ 100 XP");
  // The sum runs on from the balance before the first win, so the replay alone brings 780.
  EXPECT_EQ(game.GetInt("currency.C02"), golives + 1000 + 780);
  game.RestartAndCompare();
}

TEST(LevelWin, OnTheLastEnergyPlayAgainCanOnlySaySo) {
  // The last point counts as refreshed just now, so no new one can fall due during the test.
  // Entering the level spends it and leaves none for a replay.
  LevelJourney game(PlayerKind::Ready, kFirstLevel,
                    [](server::Player& player) { player.energy = {.value = 1, .lastRefresh = player.Now()}; });
  game.Win();
  ExpectLooksDisabled(game, "PlayAgain", true);
  // The button only looks disabled. It still takes the tap, and answers with the reason.
  game.Tap("PlayAgain");
  game.WaitForText("Not enough Energy");
}

// Each balloon and the pop that it frees lengthen the streak past the level's pops, and both sides keep it whole.
TEST(LevelWin, APerfectBalloonsLevelIsPaidWithItsWholeStreak) {
  LevelJourney game(PlayerKind::Ready, {1, 0, 10}, [](server::Player& player) { ClearUpTo(player, 10); });
  // Read before the win, from the play that the server holds open while the level runs.
  const int pops = game.GetServer().ReadPlayer(game.Get("user.guestID")).adventure.play->popsCount;
  game.Win();
  const int streak = game.Level().GetScoring().BestStreak();
  // The streak must be strictly longer than the pops. Only then would the two checks below fail if
  // the game or the server cut it down to the level's count.
  EXPECT_GT(streak, pops);
  EXPECT_EQ(game.GetInt("PlayerData/Stats/BestStreak"), streak);
  EXPECT_EQ(game.GetServer().ReadPlayer(game.Get("user.guestID")).stats.bestStreak, streak);
  game.RestartAndCompare();
}

TEST(LevelWin, TheLastLevelOpensADifficultyAndAWorldAtTheLastDailyStep) {
  LevelJourney game(PlayerKind::Ready, {1, 0, 24}, [](server::Player& player) {
    ClearUpTo(player, 24);
    player.dailyTask.step = 4;
  });
  game.Win();
  // An entry for a first level is what opens a difficulty or a world: here difficulty 1 of world
  // 1, and world 2.
  EXPECT_TRUE(save::FindScore(1, 1, 1) && save::FindScore(2, 0, 1));
  EXPECT_EQ(game.Get("adventure.clearedAct.w1.0"), "3");
  EXPECT_TRUE(AlertsNotificationManager::CheckNotification("difficultyUnlocked.w1", "D1"));
  // Twenty-three clears with one star each and this win make at least 24 stars, twice the 12 that
  // the first gift takes.
  EXPECT_TRUE(AlertsNotificationManager::CheckNotification("starGifts.w1.D0", "2"));
  EXPECT_FALSE(AlertsNotificationManager::CheckNotification("dailyTask", "4"));

  // After an act's first clear, this too leads to the acts.
  game.Tap("PlayAgain");
  game.WaitFor("WorldActsMenu");
  // Still the 5 that the level's own start left, so PlayAgain spent nothing on its way to the
  // acts.
  EXPECT_EQ(game.GetInt("energy.energyValue"), 5);
  game.RestartAndCompare();
}

TEST(LevelWin, ABoostThatWaitsForAReplayOutlastsARestart) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel, [](server::Player& player) {
    player.adventure.activeBoosts = {"C11", "C21"};
  });
  game.Win();
  // The count of active boosts is already 0 here, yet the replay below is still paid for them: it
  // gains 110 XP, against 100 in the first test's replay.
  EXPECT_EQ(game.Get("adventure.activeBoosts.total"), "0");
  game.Tap("Back");
  game.WaitFor("WorldLevelsMenu");
  game.RestartAndCompare();

  StartLevel(game, kFirstLevel);
  game.Win();
  EXPECT_EQ(game.TextOf("Gained"), "+ 110 XP");
  game.RestartAndCompare();
}

// Each board is judged against a score of 500. It is stale if it has no rows, if a place is empty
// and the player is not on it, or if the player's row holds less, such as 499. An own row that
// already holds 500 changes nothing, even with a free place below it, and neither does a tie with
// the last row of a full board.
TEST(LevelWin, ABoardIsFetchedAgainOnlyIfTheScoreWouldChangeIt) {
  Journey game;
  const auto row = [](const std::string& id, int score) {
    return Json::Object({{"playerPublicID", id}, {"playerScore", score}});
  };
  const std::string own = save::PublicId();
  const std::pair<Json, bool> boards[] = {{Json::Object(), true},
                                          {Json::Object({{"1", row("rival", 900)}, {"2", Json::Object()}}), true},
                                          {Json::Object({{"1", row("rival", 900)}, {"2", row(own, 499)}}), true},
                                          {Json::Object({{"1", row(own, 500)}, {"2", Json::Object()}}), false},
                                          {Json::Object({{"1", row("rival", 900)}, {"2", row("other", 500)}}), false}};
  for (const auto& [board, isStale] : boards) {
    // Emptied for each board, or the mark left by a stale one would count for the next.
    game.Set("refresh", "");
    CheckLeaderboard(board, 2, 500, "refresh");
    EXPECT_EQ(!game.Get("refresh").empty(), isStale) << board.Dump();
  }
}

TEST(LevelWin, BoostsSaveTheLastLifeOnceAndRaiseEssences) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel, [](server::Player& player) {
    player.adventure.activeBoosts = {"C12", "C21"};
  });
  const int essences = game.GetInt("currency.C03");
  game.UsePlainPops(30);
  WaitForPlay(game);
  EXPECT_TRUE(game.IsShown("BoostsBar/C21") && game.IsShown("BoostsBar/C12"));
  // The boost leaves the bar when it has given back the last life, so one life is left. It does
  // not help a second time: the loss that follows is a real one.
  game.WaitUntilGone("BoostsBar/C12");
  EXPECT_EQ(game.Level().Lives(), 1);

  game.Lose();
  game.Continue("ContinueAd");
  game.Win();
  EXPECT_EQ(game.GetInt("currency.C03"), essences + 26 * 13);
  // This run, lost once and continued after an ad, is worth one star, where the first test's win
  // gets three.
  EXPECT_EQ(save::FindScore(1, 0, 1)->stars, 1);
}

// The second number of experience is what is still missing to the next level, and this win brings
// 500 XP. With 505 missing the bar goes from 495 to 995 and level 10 stays; with 500 missing it is
// exactly full, so level 11 begins at 0.
TEST(LevelWin, OnlyAFullBarIsALevelUp) {
  for (const auto& [missing, bar] : {std::pair{505, "995/1000"}, {500, "0/1000"}}) {
    LevelJourney game(PlayerKind::Ready, kFirstLevel, [xp = missing](server::Player& player) {
      player.status.experience = {10, xp};
    });
    game.UsePlainPops(1);
    game.Win();
    EXPECT_EQ(game.TextOf("XpBar/Label"), bar);
    EXPECT_EQ(game.TextOf("XpBar/PlayerLevel"), missing == 500 ? "11" : "10");
    EXPECT_EQ(game.Heard("LevelUpSFX"), missing == 500);
  }
}

TEST(LevelWin, SpeedsUpLevelsUpAndSwapsALunchbox) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel, [](server::Player& player) {
    player.status.experience = {9, 100};
    player.wallet["C24"] = 1;
    // All three slots are taken, so the lunchbox that is won can only come in by a swap.
    for (int slot = 0; slot < 3; ++slot) player.lunchboxes.slots[slot] = {"LB1", player.Now() + slot * 600};
  });
  // The prize is set in the game's save and, on the next line, in the server's open play, so that
  // both sides hand out the same lunchbox.
  game.Set("adventure.gameData.lunchbox", "LB3");
  game.EditPlayer([](server::Player& player) { player.adventure.play->lunchbox = "LB3"; });
  Autoplay(game);

  // The button is held down until Release, after which time must run at its normal rate again.
  game.Press("SpeedUp");
  game.WaitFor("LevelUpPanel", 2.5f);
  game.Release();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(game.TextOf("NewLevel"), "10");
  EXPECT_EQ(game.TextOf("LevelUpPanel/Prompt"), "TAP TO CONTINUE") << "every prompt is written in one case";
  game.Tap("LevelUpPanel");
  // Level 9 lacked 100 XP, so 400 of the win's 500 carry over into level 10.
  EXPECT_EQ(game.TextOf("XpBar/Label"), "400/1000");

  game.Tap("Swap");
  game.Tap("LunchboxButton2");
  game.Tap("InfoAlert/Confirm");
  game.WaitUntilGone("SwapOffer");
  // Slots count from 0, so this is the third one. The swap costs the one C24 in the wallet.
  EXPECT_EQ(save::LunchboxIn(2).code, "LB3");
  EXPECT_EQ(game.GetInt("currency.C24"), 0);
  game.RestartAndCompare();
}

}  // namespace
}  // namespace brisquel
