/*
 * Plays the status screen as a player would, tapping widgets by name and then reading texts,
 * sprites and saved values. Each test prepares its player before the journey starts, or writes
 * saved values while it runs and has the screen built again to show them. The Profile tests cover
 * renaming, statistics, medals and avatars. The LevelSteps tests cover the rewards claimed for
 * reaching levels, of which two steps are on show at a time. Several tests restart the game after
 * a change, to check that it outlives the session.
 */
#include "engine/ui/Button.h"
#include "journeys/CannotActCheck.h"
#include "journeys/CoverCheck.h"
#include "journeys/home/HomeSteps.h"
#include "journeys/levels/LevelJourney.h"

namespace brisquel {
namespace {

// Returns only when the card is there, so that callers may read and tap at once.
void OpenStatus(Journey& game) {
  OpenUtility(game, "Status");
  game.WaitFor("StatusCard");
}

// Builds the screen anew from the save.
void ReopenStatus(Journey& game) {
  // The caller may already stand in StatusMenu, so another scene is entered first. Values written
  // with Set need this before they can be checked on the screen.
  game.GoToScene("OptionsMenu");
  game.GoToScene("StatusMenu");
}

// The wallet holds 250 and ends at 0, which pins the fee at 250. The first attempt fails on the
// name alone and must cost nothing, or the second could not be paid.
TEST(Profile, RenamesForExactlyTheFee) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.wallet["C01"] = 250; });
  OpenStatus(game);
  game.Tap("ChangeNameButton");
  ExpectLooksDisabled(game, "ChangeNamePanel/Confirm", true);
  // The price does not look short here, because 250 covers it: Confirm is grey only for want of a
  // name.
  ExpectCannotAct(game, "ChangeNamePanel/Cost", "ChangeNamePanel/Cost/Label", false);
  game.Type("Z");
  ExpectLooksDisabled(game, "ChangeNamePanel/Confirm", true);
  // A button that looks disabled still takes the tap and answers with the reason.
  game.Tap("ChangeNamePanel/Confirm");
  game.WaitForText("Name must have 2-15 alphanumeric characters");
  game.Tap("NameField");
  // The field still holds the Z. The space and the exclamation mark are dropped and the rest is
  // cut at 15 characters, which leaves Z and 14 of the Ws.
  game.Type(" !WWWWWWWWWWWWWWWWWW");
  ExpectLooksDisabled(game, "ChangeNamePanel/Confirm", false);
  game.Tap("ChangeNamePanel/Confirm");
  game.WaitForText("Name changed");
  EXPECT_EQ(game.TextOf("StatusCard/PlayerName"), "Name:  ZWWWWWWWWWWWWWW");
  EXPECT_EQ(game.TextOf("PlayerStatusBar/PlayerName"), "ZWWWWWWWWWWWWWW");
  EXPECT_EQ(Held(game, "C01"), 0);

  game.Tap("ChangeNameButton");
  EXPECT_TRUE(game.IsShown("NameField/Placeholder"));
  game.Type("Again");
  // The fee is gone, so the name could only be refused.
  ExpectLooksDisabled(game, "ChangeNamePanel/Confirm", true);
  ExpectCannotAct(game, "ChangeNamePanel/Cost", "ChangeNamePanel/Cost/Label", true);
  game.Tap("ChangeNamePanel/Confirm");
  game.WaitForText("Not enough Embers");
  game.RestartAndCompare();
}

TEST(Profile, ShowsStatisticsAndMedalsAndReadsMissingOnesAsZero) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    // 90'061 seconds are 86'400 + 3'600 + 60 + 1, so each unit of the play time reads 1 and a
    // mix-up of units would show.
    player.stats = {.playTime = 90'061, .bestScore = 1'234'567, .totalWins = 1200};
    player.decorations = {{"PM3", 250}, {"PM4", 199}, {"PD1", 12'500}};
  });
  OpenStatus(game);
  EXPECT_EQ(game.TextOf("Playtime/Value"), "1 D : 1 H : 1 M : 1 S");
  EXPECT_EQ(game.TextOf("TotalWins/Value"), "1.200");
  EXPECT_EQ(game.TextOf("PowersOwned/Value"), "1");
  EXPECT_EQ(game.TextOf("NextLevel"), "2");
  // A count of 250 earns the second star but not the third, while 199 stays at one.
  EXPECT_TRUE(game.IsShown("MedalPM3/Star2") && !game.IsShown("MedalPM3/Star3"));
  EXPECT_TRUE(game.IsShown("MedalPM4/Star1") && !game.IsShown("MedalPM4/Star2"));
  for (const auto& medal : game.Find("MedalsPanel")->Children()) {
    game.ScrollTo(medal->Name());
    game.Tap(medal->Name());
    // A tap on the open panel closes it, which uncovers the list for the next medal.
    game.Tap("WatchMedalPanel");
  }
  game.Tap("MedalPD1");
  EXPECT_EQ(game.TextOf("WatchMedalPanel/Name"), "Perfect Dodge");
  EXPECT_EQ(game.TextOf("Gained"), "gained: 12.500");

  game.Set("gameplay.stats", "");
  // PM3 has no entry now and must read as 0. The count of PM4 is stored as text.
  game.Set("status.decorations", R"({"PM4":"3"})");
  game.Set("status.lives", "10");
  ReopenStatus(game);
  EXPECT_EQ(game.TextOf("Playtime/Value"), "0 D : 0 H : 0 M : 0 S");
  EXPECT_EQ(game.TextOf("MedalPM3/Count"), "0");
  // Hearts are numbered from 0, so the tenth life is Life9, and with all ten there is no lock left
  // to show.
  EXPECT_TRUE(game.IsShown("Life9") && !game.IsShown("LifeBlock"));
  game.Tap("ChangeAvatarButton");
  game.WaitFor("ChangeAvatarPanel");
  ExpectClosesAtTheBottom(game, "ChangeAvatarPanel/Frame", "ChangeAvatarPanel/Close");
}

// Tapping an avatar changes the card at once, but only Confirm keeps it: Close brings A1 back. The
// dot goes once the panel has been opened, whatever was picked.
TEST(Profile, WearsTheMailedAvatarButNotAnAbandonedPick) {
  Journey game;
  ClaimWelcomeMail(game);
  OpenStatus(game);
  EXPECT_TRUE(game.IsShown("ChangeAvatarButton/Dot"));
  game.Tap("ChangeAvatarButton");
  game.Tap("AvatarA11");
  EXPECT_FALSE(game.CanTap("AvatarA2"));
  EXPECT_EQ(SpriteOf(game, "StatusCard/Avatar"), "A11");
  game.Tap("ChangeAvatarPanel/Close");
  EXPECT_EQ(SpriteOf(game, "StatusCard/Avatar"), "A1");
  EXPECT_FALSE(game.IsShown("ChangeAvatarButton/Dot"));

  game.Tap("ChangeAvatarButton");
  EXPECT_TRUE(game.IsShown("AvatarA1/Selected") && !game.IsShown("AvatarA11/Selected"));
  game.Tap("ChangeAvatarPanel/Confirm");
  game.Run(1);
  EXPECT_EQ(game.Get("player.avatars.set"), "A1");

  game.Tap("ChangeAvatarButton");
  game.Tap("AvatarA11");
  game.Tap("ChangeAvatarPanel/Confirm");
  game.WaitForText("Profile Avatar updated");
  game.RestartAndCompare();
  EXPECT_EQ(SpriteOf(game, "ProfileAvatar"), "A11");
}

// Steps lie five levels apart and are shown in pairs, and a pair stays until both are claimed: 0
// or 1 claimed shows 5 and 10, and 2 claimed shows 15 and 20. The bar is 0 at the start medal,
// 0.555 at the first step and 1 from the second on. The special reward reads as its level until it
// is the next to claim: with 4 claimed, level 25 is next and its reward "4" is shown.
TEST(LevelSteps, ShowThePairInReachAndTheNextSpecialReward) {
  const struct {
    int level;
    int claimed;
    const char* medals;  // "*" glows, and "!" can be claimed as well.
    float bar;
    const char* special;
  } cases[] = {
      {1, 0, "1 5 10", 0.045f, "LV 10"}, {5, 0, "1 5! 10", 0.555f, "LV 10"},    {12, 0, "1 5! 10*", 1, "LV 10"},
      {7, 1, "0 5 10", 0.755f, "4/10"},  {10, 1, "0 5 10!", 1, "4/10"},         {10, 2, "10 15 20", 0, "LV 25"},
      {25, 4, "20 25! 30", 0.555f, "4"}, {100, 18, "90 95! 100*", 1, "LV 100"}, {120, 19, "90 95 100", 1, "4/10"},
  };
  Journey game;
  const auto medal = [&](const std::string& name) {
    // Asked first, so a medal that can be claimed gets "!" whether or not it glows. At level 12
    // with nothing claimed, 10 only glows, because 5 has to be claimed before it.
    if (game.Find(name)->Get<Button>()->IsInteractable()) return game.TextOf(name) + "!";
    return game.TextOf(name) + (game.IsShown(name + "/Effect") ? "*" : "");
  };
  for (const auto& row : cases) {
    // The distance from the start of the array is the row's index, counted from 0, so a failure
    // names its row.
    SCOPED_TRACE(&row - cases);
    game.Set("status.level", std::to_string(row.level));
    game.Set("claimables.STATUSLV", std::to_string(row.claimed));
    ReopenStatus(game);
    EXPECT_EQ(game.TextOf("StartMedal") + " " + medal("FirstStep") + " " + medal("SecondStep"), row.medals);
    EXPECT_NEAR(game.Find("LevelBar/Fill")->Get<Image>()->FillAmount(), row.bar, 0.001f);
    EXPECT_EQ(game.TextOf("SpecialReward"), row.special);
  }
}

TEST(LevelSteps, TheSecondBreaksALockAndALevelStartsWithFourLives) {
  LevelJourney game(PlayerKind::Ready, kFirstLevel, [](server::Player& player) {
    GiveEveryAvatar(player);
    // One point short of level 10, so a single win puts both the steps at 5 and 10 within reach.
    player.status.experience = {.level = 9, .xpMissing = 1};
  });
  game.Win();
  game.GoToScene("MainMenu");
  // Read before the claims, so that the later check measures what the two pay together.
  const int golives = Held(game, "C02");
  game.Tap("UtilityCenterButton");
  EXPECT_TRUE(game.IsShown("UtilityStatusButton/Dot"));
  game.Tap("UtilityStatusButton");
  game.Tap("FirstStep");
  game.Tap("SecondStep");
  game.WaitFor("LivesUnlockAnimPanel");
  // Stops inside the animation: the sounds have played, but the heart is not there yet and a tap
  // cannot skip ahead.
  game.Run(4.6f);
  EXPECT_FALSE(game.CanTap("LivesUnlockAnimPanel") || game.IsShown("Hearts/Life3"));
  EXPECT_TRUE(game.Heard("ChainCutSFX") && game.Heard("LockBreakSFX"));
  game.WaitFor("Hearts/Life3");
  EXPECT_EQ(game.Find("Hearts/LifeBlock")->Position(), game.Find("Hearts")->ChildAt(4)->Position());
  game.Tap("LivesUnlockAnimPanel");
  EXPECT_EQ(game.TextOf("CurrentLives"), "4/10");
  EXPECT_EQ(Held(game, "C02"), golives + 245'000);
  game.Tap("UtilityCenterButton");
  EXPECT_FALSE(game.IsShown("UtilityStatusButton/Dot"));

  game.RestartAndCompare();
  StartLevel(game, kFirstLevel);
  WaitForPlay(game);
  EXPECT_EQ(game.Level().Lives(), 4);
}

TEST(LevelSteps, TheFifthAddsALunchboxSlot) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    player.status.experience.level = 25;
    // Four claims cover levels 5 to 20, so FirstStep is now the one at 25, which this player has
    // just reached.
    player.claimedSteps["STATUSLV"] = 4;
  });
  OpenStatus(game);
  game.Tap("FirstStep");
  game.WaitFor("FirstStep/Claimed");
  EXPECT_EQ(game.GetInt("status.lunchboxSlots"), 4);
  game.RestartAndCompare();
}

}  // namespace
}  // namespace brisquel
