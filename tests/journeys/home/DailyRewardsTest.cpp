/*
 * Follows the rewards that come with time and play: login bonuses, the ladder of ads, the daily
 * task and the mailbox. The tests note what the player holds, move the clock or edit the server's
 * player, claim through the panels and compare the new amounts. An edit on the server reaches the
 * game at its next start, so a relaunch or restart follows where the game has to know of it. Where
 * it is left out, the game and the server are meant to disagree. The closing comparison catches a
 * payment made on one side alone.
 */
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "journeys/home/HomeSteps.h"
#include "journeys/levels/LevelJourney.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

// The relaunch is needed for the new day to be brought in from the title. Moving the clock while
// the game runs does not do it.
void ReturnTomorrow(Journey& game) {
  game.AdvanceClock(24h);
  game.Relaunch();
  game.ArriveHome();
}

TEST(LoginBonus, StampsAndPaysEachDueBonusOnce) {
  Journey game;
  const int golives = Held(game, "C02");
  const int scrolls = Held(game, "C19");
  ReturnTomorrow(game);
  game.WaitFor("SpecialLoginBonusPanel");
  // The panel opens before its claim is answered, so at first there is no stamp and the weeks
  // cannot be turned. Joined by "or", the check fails if either is already there.
  EXPECT_FALSE(game.IsShown("Tile6/Stamp") || game.CanTap("Week1"));
  game.WaitFor("Tile6/Stamp");
  game.Tap("SpecialLoginBonusPanel/Close");
  // Closing the special bonus leads on to the daily one, which claims its second tile by itself.
  game.WaitForText("2/9");
  game.Tap("DailyLoginBonusPanel/Close");
  EXPECT_EQ(Held(game, "C02"), golives + 5000);
  EXPECT_EQ(Held(game, "C19"), scrolls + 1);

  // Neither the next scene nor the next start stamps tomorrow's tile.
  const auto expectTwoStamps = [&game] {
    OpenUtility(game, "Login");
    EXPECT_EQ(game.TextOf("Progress"), "2/9");
    EXPECT_EQ(game.FindAll("Stamp").size(), 2u);
  };
  game.GoToScene("OptionsMenu");
  expectTwoStamps();
  game.RestartAndCompare();
  expectTwoStamps();

  game.Tap("Previous");
  game.Tap("Week1");
  EXPECT_EQ(game.TextOf("Tile7/Step"), "STEP 7");
  game.Tap("Next");
  game.WaitFor("DailyLoginBonusPanel");
}

// The special bonus's claim is answered after home has gone: it is paid all the same, and not offered again.
TEST(LoginBonus, AClaimAnsweredAfterHomeHasGoneIsPaid) {
  Journey game;
  const int scrolls = Held(game, "C19");
  game.AdvanceClock(24h);
  game.Relaunch();
  // The reply to the claim is held back, which leaves time to go to another scene while it is
  // still under way.
  Http::SetHolds([](const std::string& url) { return url.find("/dailyLogin/getCurrentRewards.php") != url.npos; });
  game.ArriveHome();
  // Home must not be left before the claim has gone out, or there would be no late reply to test.
  game.WaitUntil([] { return !Http::IsIdle(); }, "the claim");
  game.GoToScene("OptionsMenu");
  Http::SetHolds({});
  game.WaitUntil([] { return Http::IsIdle(); }, "its reply");
  EXPECT_EQ(Held(game, "C19"), scrolls + 1);

  game.Relaunch();
  game.ArriveHome();
  game.WaitFor("DailyLoginBonusPanel");
  // The special bonus counts as claimed although its panel never saw the reply, so the daily one
  // comes up alone.
  EXPECT_FALSE(game.IsShown("SpecialLoginBonusPanel"));
  EXPECT_EQ(Held(game, "C19"), scrolls + 1);
  game.WaitForText("2/9");
  game.Tap("DailyLoginBonusPanel/Close");
  game.RestartAndCompare();
}

TEST(LoginBonus, ClaimsOnlyTheDueOneWhereverItStands) {
  Journey game;
  const int golives = Held(game, "C02");
  const int infusions = Held(game, "C23");
  // Emptying this record makes one bonus due without moving the clock. The daily one has been
  // claimed for today and must neither open nor pay.
  game.EditPlayer([](server::Player& player) { player.loginBonuses["Login1"] = {}; });
  game.Relaunch();
  game.ArriveHome();
  game.Tap("SpecialLoginBonusPanel/Close");
  EXPECT_FALSE(game.IsShown("DailyLoginBonusPanel"));
  EXPECT_EQ(Held(game, "C23"), infusions + 50);
  EXPECT_EQ(Held(game, "C02"), golives);
  game.RestartAndCompare();
}

TEST(LoginBonus, ARefusedClaimPaysNothingAndLeadsOnToTheNext) {
  Journey game;
  const int golives = Held(game, "C02");
  ReturnTomorrow(game);
  game.WaitFor("Tile6/Stamp");
  // The stamp shows that the first claim has been answered. Removing the other record at this
  // point makes the server refuse just the claim that follows.
  game.EditPlayer([](server::Player& player) { player.loginBonuses.erase("Login0"); });
  game.Tap("SpecialLoginBonusPanel/Close");
  game.Tap("AlertPopupEX1/Confirm");
  EXPECT_FALSE(game.IsShown("Tile2/Stamp"));
  game.Tap("DailyLoginBonusPanel/Close");
  EXPECT_EQ(Held(game, "C02"), golives);
  // After a refusal the panel can still be closed, and home is usable again.
  EXPECT_TRUE(game.CanTap("AdventureButton"));
}

TEST(EmbersLadder, PaysFourAdsADay) {
  Journey game;
  int embers = Held(game, "C01");
  game.Tap("ShowEmbersAdPanelButton");
  // The sum is carried from one ad to the next, 85 in all after the fourth. Waiting for the exact
  // total catches a step paid twice or at the wrong rate.
  for (const int payment : {10, 15, 20, 40}) {
    game.Tap("WatchAd");
    game.Tap("CollectAdReward");
    embers += payment;
    game.WaitUntil([&] { return Held(game, "C01") == embers; }, "the payment");
  }
  EXPECT_EQ(game.TextOf("StepText"), "ad step 4");
  EXPECT_FALSE(game.CanTap("WatchAd"));
  game.Tap("EmbersAdStepUpPanel/Close");
  EXPECT_FALSE(game.IsShown("ShowEmbersAdPanelButton"));
  game.RestartAndCompare();
  EXPECT_FALSE(game.IsShown("ShowEmbersAdPanelButton"));

  ReturnTomorrow(game);
  game.GoHome();
  game.Tap("ShowEmbersAdPanelButton");
  EXPECT_EQ(game.TextOf("StepText"), "ad step 1");
}

TEST(DailyTask, PaysFourStepsAndOnTheSeventhDayTheBonus) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    GiveEveryAvatar(player);
    // With 7 games of the 8 needed, three steps can be claimed and the fourth cannot. With 6 days
    // completed, the fourth step is also what makes the seventh day and opens the bonus.
    player.dailyTask = {.games = 7, .daysCompleted = 6};
  });
  const int golives = Held(game, "C02");
  OpenUtility(game, "DailyTask");
  for (const char* step : {"Step1", "Step2", "Step3"}) {
    game.Tap(step);
    DismissReward(game);
  }
  // The amount lies above 2000 because the avatars' percent comes on top.
  EXPECT_GT(Held(game, "C02"), golives + 2000);
  EXPECT_EQ(game.TextOf("CurrentDay/Bar"), "7/8");
  EXPECT_FALSE(game.CanTap("Step4") || game.CanTap("BonusReward"));
  game.RestartAndCompare();

  // The eighth game is added on the server, and the restart brings it into the game.
  game.EditPlayer([](server::Player& player) { ++player.dailyTask.games; });
  game.Restart();
  OpenUtility(game, "DailyTask");
  game.Tap("Step4");
  DismissReward(game);
  game.WaitForText("completed days: 7");
  // The text stops at the tens of minutes, so the check holds while the countdown runs from 59 to
  // 50.
  game.WaitForText("NEW STEPS IN: 18h 5");
  game.Tap("BonusReward");
  DismissReward(game);
  EXPECT_EQ(Held(game, "ML4"), 1);

  game.RestartAndCompare();
  OpenUtility(game, "DailyTask");
  EXPECT_TRUE(game.IsShown("BonusReward/Claimed"));
  // Taking the bonus starts the count of days again from 0.
  EXPECT_EQ(game.TextOf("DaysCompleted"), "completed days: 0");
}

TEST(DailyTask, AWonLevelBringsHomeAStepAndALunchbox) {
  LevelJourney game(PlayerKind::Ready);
  // The lunchbox of the level is put into the game's save and into the server's record of the same
  // play, since both sides have to agree on what the win brings.
  game.Set("adventure.gameData.lunchbox", "LB1");
  game.EditPlayer([](server::Player& player) { player.adventure.play->lunchbox = "LB1"; });
  game.Win();
  game.GoToScene("MainMenu");
  game.Tap("UtilityCenterButton");
  EXPECT_TRUE(game.IsShown("UtilityDailyTaskButton/Dot"));
  game.Tap("UtilityDailyTaskButton");
  game.Tap("Step1");
  DismissReward(game);
  game.Tap("DailyTaskPanel/Close");

  // After an hour the lunchbox is ready, so a tap opens it without asking for Embers.
  game.AdvanceClock(1h);
  game.Tap("InventoryButton");
  game.Tap("Lunchbox1");
  game.WaitFor("LunchboxOpening");
  game.RestartAndCompare();
}

TEST(Mailbox, LeadsByItsDotToEmbersAnAvatarAndASkin) {
  Journey game;
  const int embers = Held(game, "C01");
  game.Tap("UtilityCenterButton");
  EXPECT_TRUE(game.IsShown("UtilityMailboxButton/Dot") && !game.IsShown("UtilityStatusButton/Dot"));
  game.Tap("UtilityMailboxButton");
  game.Tap("Mail1");
  EXPECT_TRUE(game.IsShown("Mail2/Dot") && !game.IsShown("Mail1/Dot"));
  EXPECT_EQ(game.TextOf("Slot1/Amount"), "1.000");
  game.Tap("Claim");
  // The reward panels come one after another, with the avatar's between the other two. A missing
  // one stops the test here, because the next tap would land on something else.
  for (const char* popup : {"ClaimRewardPanel", "ProfileAvatarUnlocked", "ClaimRewardPanel"}) {
    game.Run(2);
    ASSERT_TRUE(game.IsShown(popup));
    game.TapAt({0, 0});
  }
  EXPECT_EQ(Held(game, "C01"), embers + 1000);

  game.Tap("Mail2");
  EXPECT_EQ(game.TextOf("Claim"), "Claim");
  game.Tap("Mail1");
  EXPECT_EQ(game.TextOf("Claim"), "Claimed");
  EXPECT_FALSE(game.CanTap("Claim"));
  game.Tap("MailboxPanel/Close");
  game.Tap("UtilityCenterButton");
  // With both mails read, the mailbox loses its dot, and the new avatar gives one to the status
  // button.
  EXPECT_TRUE(game.IsShown("UtilityStatusButton/Dot") && !game.IsShown("UtilityMailboxButton/Dot"));

  game.RestartAndCompare();
  EXPECT_TRUE(game.IsShown("ShowcaseNavigationButton/Dot"));
  // A reward of a later version, which this one has no picture of, is drawn without it.
  for (const std::string& code : Json::Parse(game.Get("mailbox.mails")).Keys()) {
    game.Set("mailbox.rewards." + code, R"([{"rewardCode":"C99","rewardValue":"5","rewardType":"CURRENCY"}])");
  }
  OpenUtility(game, "Mailbox");
  // The claimed mail is no longer listed after the restart, while the unclaimed one remains.
  EXPECT_TRUE(game.IsShown("Mail2") && !game.IsShown("Mail1"));
  game.Tap("Mail2");
  EXPECT_FALSE(game.Find("Slot1/Icon")->Get<Image>()->IsEnabled());
  EXPECT_EQ(game.TextOf("Slot1/Amount"), "5");
}

}  // namespace
}  // namespace brisquel
