/*
 * Checks when a power button can be tapped: during and after a cooldown, with no cooldown at all,
 * beneath a pop, after a continued loss and while its panel is being hidden. HoldFire comes first
 * where the level's own pops could disturb the result.
 */
#include "PowerJourney.h"
#include "playfield/powers/PowerCooldownTimer.h"

namespace brisquel {
namespace {

using namespace pop_code;

TEST(PowerButtons, AWastedPowerCostsOnlyItsCooldown) {
  PowerJourney game({"PP4", "", ""}, 2);
  game.HoldFire();
  const auto power = game.Launch(0);
  EXPECT_FALSE(game.CanTap("PowerButton0") || game.IsShown("PowerButton0/Timer"));
  // The handle turns empty once the untapped power has left the field.
  game.WaitUntil([&] { return !power; }, "its fall");
  EXPECT_EQ(game.TextOf("DurationText"), "10.0");
  EXPECT_EQ(game.Level().Lives(), game.kLives);
  // A running PP4 of class 2 would make this 150, so the missed power has had no effect.
  EXPECT_EQ(game.PointsOfAPop(), 100);
  game.Run(12);
  EXPECT_TRUE(game.CanTap("PowerButton0"));
}

TEST(PowerButtons, WithoutACooldownShowAFullBarAndComeBackAtOnce) {
  PowerJourney game({"PP4", "", ""});
  game.HoldFire();
  // With all stats at zero there is no share of a cooldown to show, and the bar has to read full
  // instead.
  Scenes::Child<PowerCooldownTimer>("PowerButton0/Timer")->SetPowerStats(0, 0, 0);
  EXPECT_FLOAT_EQ(Scenes::Child<Image>("PowerButton0/Timer/CooldownBar")->FillAmount(), 1);
  game.Fire(0);
  game.Run(0.1f);
  EXPECT_TRUE(game.CanTap("PowerButton0"));
  EXPECT_FLOAT_EQ(Scenes::Child<Image>("PowerButton0/Timer/CooldownBar")->FillAmount(), 1);
}

TEST(PowerButtons, LeaveATapToThePopAboveThem) {
  PowerJourney game({"PP3", "", ""});
  game.HoldFire();
  const Vec2 button = game.Find("PowerButton0")->WorldPosition();
  const auto above = game.Hang(kClassic, button);
  // This one touches the button too, but is too far off to cover it.
  game.Hang(kClassic, button + Vec2{1.7f, 0});
  game.Run(0.1f);
  game.Tap("PowerButton0");
  EXPECT_FALSE(above || game.IsShown("PP3"));
  // The first tap went to the pop alone, and after this short wait the same spot launches the
  // power.
  game.Run(0.15f);
  game.Tap("PowerButton0");
  EXPECT_TRUE(game.IsShown("PP3"));
}

TEST(PowerButtons, AnswerAfterALossUnderAPop) {
  PowerJourney game({"PP3", "", ""});
  game.Hang(kThorn, game.Find("PowerButton0")->WorldPosition());
  game.Run(0.1f);
  game.Level().AddLives(-game.kLives, false);
  game.Continue("ContinueCoin");
  WaitForPlay(game);
  game.Tap("PowerButton0");
  EXPECT_TRUE(game.IsShown("PP3"));
}

TEST(PowerButtons, ComeReadyInTheFrameInWhichAWinHidesThem) {
  PowerJourney game({"PP3", "", ""});
  // The popup and the hiding fall between two frames, and the step that follows has only to be got
  // through.
  game.Level().ShowGameplayPopup("PowerReadyPopup0");
  game.Find("TeamPowersPanel")->Hide();
  game.Step();
}

}  // namespace
}  // namespace brisquel
