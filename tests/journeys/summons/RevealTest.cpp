/*
 * Stages summon results without a server and checks how they are revealed: their timing, their
 * texts and the layout of the result panel. A test hands its rewards to SetCrackleAnimation, and
 * must do so before it enters CrackleMomentMenu, where "OpenBagButton" starts the show. From there
 * it either taps through the rewards one by one or skips to the result.
 */
#include <gtest/gtest.h>

#include "core/save/GameSaveManager.h"
#include "driver/Journey.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "shop/summons/reveal/CrackleMomentController.h"

namespace brisquel {
namespace {

// Real seconds until the reward may be tapped away, after one attempt to hurry it.
double HurriedPull(Journey& game) {
  // The button without its prompt means that a pull is under way. Starting the clock at the prompt
  // would measure nothing.
  game.WaitUntil([&] { return game.IsShown("NextRewardButton") && !game.IsShown("NextPrompt"); }, "a pull");
  const double start = Time::RealNow();
  game.Tap("NextRewardButton");
  game.WaitFor("NextPrompt");
  return Time::RealNow() - start;
}

TEST(Reveal, HurriesItemsButStagesPowersInFull) {
  Journey game;
  Json costs = GameSaveManager::LoadJson("info.powersupgradecost");
  // An unusual goal, so that "350/777" below can have come from this table alone.
  costs.Set({"EVO", "3", "ALL", "ppValue"}, "777");
  GameSaveManager::SaveJson("info.powersupgradecost", costs);
  // In order: an item, a power not yet owned, an owned one of class 3, and a guaranteed one that
  // already has five stars. The tests below take them one at a time.
  CrackleMomentController::SetCrackleAnimation(
      "BANCW_01",
      {CrackleReward::Item({"C02", false, 4500, 0}), CrackleReward::Power({"PP1", true, 250, 3}, {}),
       CrackleReward::Power({"PP5", true, 250, 2}, {.stars = 2, .powerClass = 3, .pp = 100}),
       CrackleReward::Power({"PP2", true, 250, 4}, {.stars = 5}, true)},
      false, false);
  game.GoToScene("CrackleMomentMenu");
  game.Tap("OpenBagButton");

  // An item gives way to the tap, and the clock must be back at normal speed afterwards, or the
  // powers that follow would be timed wrongly.
  EXPECT_LT(HurriedPull(game), 0.7);
  EXPECT_EQ(Time::Scale(), 1);
  game.WaitForText("4.500");
  game.Tap("NextRewardButton");

  EXPECT_NEAR(HurriedPull(game), 4.75, 0.15) << "an OP power has its alert first";
  // The new power's avatar lies over the screen and has to be tapped away before the next reward
  // can be called.
  game.Tap("ProfileAvatarUnlocked");
  game.Tap("NextRewardButton");

  EXPECT_NEAR(HurriedPull(game), 3.02, 0.15);
  EXPECT_EQ(game.TextOf("CurrentCrackleReward/Name"), "Laser Lord");
  // The 100 PP already owned plus the 250 drawn, against the goal set above for class 3.
  game.WaitForText("350/777");
  game.Tap("NextRewardButton");

  EXPECT_NEAR(HurriedPull(game), 3.02, 0.15) << "a guaranteed one has none";
  // With five stars the power has no use for PP, so its 250 are converted at five to one.
  EXPECT_EQ(game.TextOf("PPConversionAnimOP/AmountBar"), "50");
  game.Tap("NextRewardButton");
  game.WaitFor("CrackleResultPanel");
  // Just PP1 was new: the other two powers came with stars, and items are not marked.
  EXPECT_EQ(game.FindAll("CrackleResultReward/New").size(), 1u);
}

TEST(Reveal, SetsTheEleventhApartWithTheCrystalBesideItWhenThereIsOne) {
  for (const bool crystalBonus : {true, false}) {
    Journey game;
    std::vector rewards(10, CrackleReward::Item({"C02", false, 1000, 0}));
    rewards.push_back(CrackleReward::Power({"PP3", true, 250, 4}, {}, true));
    CrackleMomentController::SetCrackleAnimation("BANCW_01", rewards, crystalBonus, true);
    game.GoToScene("CrackleMomentMenu");
    game.Tap("OpenBagButton");
    game.Tap("SkipButton");

    // The eleventh reward is a node of its own, GuaranteedReward, and so is not counted among
    // these ten.
    EXPECT_EQ(game.FindAll("CrackleResultReward").size(), 10u);
    EXPECT_EQ(game.TextOf("CrackleResultReward/Amount"), "1.000");
    EXPECT_TRUE(game.IsShown("GuaranteedReward/New")) << "a new eleventh is marked";
    EXPECT_FALSE(game.IsShown("SpecialBarPanel"));
    EXPECT_EQ(game.IsShown("CrystalBonus"), crystalBonus);
    // It moves 130 to the left to make room for the crystal, and otherwise stands in the centre.
    EXPECT_EQ(game.Find("GuaranteedReward")->Position().x, crystalBonus ? -130 : 0);
  }
}

TEST(Reveal, NamesALoneRewardAndLetsItFillThePanel) {
  const struct {
    CrackleDraw draw;
    const char* name;
  } cases[] = {{{"C22", false, 55, 0}, "Super Infusion"}, {{"PP3", true, 250, 2}, "Sprout PP"}};
  // A fresh journey for each case, as the lone reward has to be the whole result.
  for (const auto& [draw, name] : cases) {
    SCOPED_TRACE(name);
    Journey game;
    const CrackleReward reward = draw.isPower ? CrackleReward::Power(draw, {}) : CrackleReward::Item(draw);
    CrackleMomentController::SetCrackleAnimation("BANCW_01", {reward}, false, true);
    game.GoToScene("CrackleMomentMenu");
    game.Tap("OpenBagButton");
    game.Tap("SkipButton");
    EXPECT_EQ(game.TextOf("LoneRewardName"), name);
    // At least twice the normal size, as nothing else shares the panel.
    EXPECT_GE(game.Find("CrackleResultReward")->Scale().x, 2);
  }
  Journey game;
  CrackleMomentController::SetCrackleAnimation("BANCW_01", std::vector(10, CrackleReward::Item({"C02", false, 1, 0})),
                                               false, true);
  game.GoToScene("CrackleMomentMenu");
  game.Tap("OpenBagButton");
  game.Tap("SkipButton");
  game.WaitFor("CrackleResultPanel");
  EXPECT_FALSE(game.IsShown("LoneRewardName")) << "a grid is read by its pictures";
}

TEST(Reveal, LeavesTheTutorialItsPlacesAndItsButton) {
  Journey game;
  const std::vector rewards(10, CrackleReward::Power({"PP3", true, 250, 2}, {}));
  CrackleMomentController::SetCrackleAnimation("", rewards, false, false);
  game.GoToScene("CrackleMomentMenu");
  const auto canvas = game.Find("MainCanvas");
  // Nodes are reached by child index here, so a new sibling placed before one of them breaks the
  // test even if nothing looks different on screen.
  const auto pullPanel = canvas->ChildAt(1)->ChildAt(0)->ChildAt(2);
  EXPECT_EQ(pullPanel->Name(), "RewardPullPanel");
  EXPECT_EQ(pullPanel->ChildAt(1)->Name(), "TapEffectPanel");

  game.Tap("OpenBagButton");
  game.Tap("SkipButton");
  EXPECT_EQ(canvas->ChildAt(2)->ChildAt(6), game.Find("ClosePanelButton"));
  // Without a listener of its own, the button does nothing until the tutorial gives it something
  // to do.
  EXPECT_FALSE(game.Find("ClosePanelButton")->Get<Button>()->Clicked().HasListeners());
  EXPECT_FALSE(game.IsShown("SpecialBarPanel"));
}

}  // namespace
}  // namespace brisquel
