/*
 * Fires each power in each class and measures what it does to pops, points, damage, thorns and
 * time, and that all of it ends. The table kPowers holds the expected values, which the later
 * tests also rely on for their waits. Those tests combine powers, where one effect must outlast,
 * add to or give way to another. HoldFire keeps the level from adding pops of its own, so what is
 * on the field is what the test hung there.
 */
#include "PowerJourney.h"
#include "engine/render/SpriteRenderer.h"

namespace brisquel {
namespace {

using namespace pop_code;

// Favours E1 alone, the element of PP1 and PP3.
constexpr rules::LevelId kSparkLevel{1, 2, 1};

struct Power {
  std::string code;
  // At five stars.
  float duration;
  // Counted from the tap that sets the power off, as the duration is, and not from the end of its
  // effect.
  float cooldown;
  std::string scenery;
  std::string sound;
  // Of a classic pop while it runs.
  std::string burst;
  // By class.
  std::array<int, 3> points;
  // The plates that one tap takes off a panzer while the power runs, where 1 is the damage without
  // any power.
  std::array<int, 3> tapDamage;
};

// The rows must stay in the order of their codes, as EveryPower finds them by number: 3 reads
// kPowers[2].
const Power kPowers[] = {
    {"PP1", 2, 20, "ExplodingAnim", "PP1ExplosionSFX", "ClassicPopExplosion", {100, 100, 100}, {1, 1, 1}},
    {"PP2", 5, 22, "PP2FreezeScreen", "PP2FreezeScreenSFX", "ClassicPopExplosion", {100, 100, 100}, {1, 1, 3}},
    {"PP3", 11, 14, "PP3Garden", "GrowSFX", "ClassicPopExplosion", {100, 150, 150}, {1, 1, 2}},
    {"PP4", 10, 12, "PP4NightSky", "RocketSFX", "Comets", {100, 150, 150}, {1, 1, 2}},
    {"PP5", 12, 16, "PP5DarkScreen", "PP5ExplosionSFX", "ClassicPopExplosion", {100, 150, 150}, {1, 1, 2}},
    {"PP6", 13, 18, "PP6Speakers", "DropSFX", "PP6Explosion", {100, 150, 150}, {1, 1, 2}},
};

float ScaleOf(const Handle<PopcornBase>& pop) {
  return pop->GetNode()->Scale().y;
}

bool IsTinted(const Handle<PopcornBase>& pop) {
  return pop->Get<SpriteRenderer>()->GetColor() != kWhite;
}

class EveryPower : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryPower, ActsEndsAndRearms) {
  const auto [number, powerClass] = GetParam();
  const Power& power = kPowers[number - 1];
  // The power stands in the middle of the team and still gets PowerButton0, since empty places are
  // given no button.
  PowerJourney game({"", power.code, ""}, powerClass);
  game.HoldFire();
  const auto earlier = game.Hang(kClassic, {4, 8});
  const auto pop = game.Fire(0);
  const double start = Time::RealNow();
  // Runs to a moment counted from the launch, whatever the checks in between have used up. It goes
  // by real time because PP1 and PP2 halve the game's time scale.
  const auto runUntil = [&](float seconds) { game.Run(static_cast<float>(start + seconds - Time::RealNow())); };
  const auto later = game.Hang(kClassic, {-4, -7});

  for (const auto& classic : {earlier, later}) {
    // PP3 enlarges by 1.3, from 0.45 to 0.585, both the pop that was there before and the one that
    // came after.
    EXPECT_FLOAT_EQ(ScaleOf(classic), power.code == "PP3" ? 0.585f : 0.45f);
    EXPECT_EQ(IsTinted(classic), power.code == "PP5");
  }
  EXPECT_EQ(game.DoesAThornHurt(), power.code != "PP2" || powerClass == 1);
  EXPECT_EQ(game.PointsOfAPop(), power.points[powerClass - 1]);
  EXPECT_TRUE(game.IsShown(power.burst));
  EXPECT_EQ(game.Heard("PP6Explosion1SFX") || game.Heard("PP6Explosion2SFX"), power.code == "PP6");
  EXPECT_EQ(game.DamageOfATap(), power.tapDamage[powerClass - 1]);

  runUntil(power.duration - 0.1f);
  EXPECT_EQ(Time::Scale(), number <= 2 ? 0.5f : 1);
  EXPECT_TRUE(game.IsShown(power.scenery) && game.IsShown("DurationPanel"));
  runUntil(power.duration + 0.5f);
  EXPECT_FALSE(pop || game.IsShown(power.scenery) || game.IsShown("DurationPanel"));
  EXPECT_TRUE(game.Heard(power.sound));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(ScaleOf(later), 0.45f);
  EXPECT_FALSE(IsTinted(later));
  EXPECT_TRUE(game.DoesAThornHurt());
  EXPECT_EQ(game.PointsOfAPop(), 100);
  EXPECT_EQ(game.DamageOfATap(), 1);

  runUntil(power.cooldown - 0.2f);
  // The popup comes shortly before the button is ready: for PP3 it is up at 13.8 seconds, and the
  // button answers at 14.1.
  EXPECT_TRUE(game.IsShown("PowerReadyPopup0"));
  EXPECT_FALSE(game.CanTap("PowerButton0"));
  runUntil(power.cooldown + 0.1f);
  ASSERT_TRUE(game.CanTap("PowerButton0"));
  game.Fire(0);
  // The second launch has its full duration again, less the frames spent on the tap.
  EXPECT_NEAR(game.Powers().GetActiveAbilities().back()->GetTimeLeft(), power.duration, 0.1f);
}

// Range leaves out its end, so powers 1 to 6 in three classes make 18 tests, with names such as
// PP3C2.
INSTANTIATE_TEST_SUITE_P(Powers, EveryPower, testing::Combine(testing::Range(1, 7), testing::Values(1, 2, 3)),
                         [](const auto& test) {
                           return fmt::format("PP{}C{}", get<0>(test.param), get<1>(test.param));
                         });

TEST(Powers, TheBombHoldsPopsThenHitsAllInItsCircle) {
  for (const int powerClass : {1, 2, 3}) {
    PowerJourney game({"PP1", "", ""}, powerClass, kSparkLevel);
    game.HoldFire();
    const auto held = game.Hang(kClassic, {3, 3});
    // With this weight the pop would fall if the bomb did not hold it, which gives the comparison
    // with place its meaning.
    held->Get<Body>()->SetGravityScale(2);
    const auto outside = game.Hang(kClassic, {0, 8});
    const auto thorn = game.Hang(kThorn, {-3, 0});
    const auto light = game.Hang(kArmoredLight, {3, -3});
    const auto heavy = game.Hang(kArmoredHeavy, {-3, -3});
    game.Fire(0);
    const Vec2 place = held->GetNode()->Position();
    // A pop that arrives after the launch is caught by the explosion as well.
    const auto latecomer = game.Hang(kClassic, {0, -4});
    EXPECT_EQ(game.DamageOfATap(), 1);
    game.Run(1.5f);
    EXPECT_EQ(held->GetNode()->Position(), place);

    game.WaitFor("PP1Explosion");
    EXPECT_FALSE(held || latecomer || light);
    EXPECT_TRUE(outside);
    // The class decides what the blast destroys: a light armour in any class, a thorn from class
    // 2, a heavy armour only in class 3.
    EXPECT_EQ(!thorn, powerClass >= 2);
    EXPECT_EQ(!heavy, powerClass == 3);
    // A thorn destroyed by the bomb costs no life, unlike one that is tapped.
    EXPECT_EQ(game.Level().Lives(), game.kLives);
  }
}

TEST(Powers, TheBombLeavesNoPopHangingThatShrankOutOfItsCircle) {
  PowerJourney game({"PP3", "PP1", ""});
  game.HoldFire();
  game.Fire(0);
  // Of the 11 seconds of PP3 one is left, so the pop is hung at its larger size and shrinks back
  // during the 2 seconds of the bomb.
  game.Run(10);
  const auto outOfSight = game.Hang(kClassic, {7.2f, 0});
  game.Fire(1);
  game.WaitFor("PP1Explosion");
  EXPECT_FALSE(outOfSight);
}

TEST(Powers, TimeStaysSlowUntilTheLastOfTwoHasEnded) {
  PowerJourney game({"PP1", "PP2", ""});
  game.HoldFire();
  // The bomb ends first: once while it waits, and once to hand back to the freeze.
  for (const int first : {0, 1}) {
    game.Fire(first);
    game.Fire(1 - first);
    // The bomb's 2 seconds are long over, but the freeze lasts 5: time is slow at 4.5 and normal
    // at 5.1.
    game.Run(4.5f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    game.Run(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
    // Together with the 5.1 seconds before, this outlasts the 22 of the longer cooldown, so both
    // can be fired again.
    game.Run(17);
  }
}

TEST(Powers, ABonusIsLengthenedWhereDamageAddsUp) {
  PowerJourney game({"PP3", "PP4", "PP2"}, 3, kSparkLevel);
  game.HoldFire();
  EXPECT_TRUE(game.IsShown("PowerButton0/AdvantagedEffect"));
  EXPECT_FALSE(game.IsShown("PowerButton1/AdvantagedEffect"));
  for (const int slot : {0, 1, 2}) game.Fire(slot);
  EXPECT_EQ(game.PointsOfAPop(), 150);
  // The tap's own plate, and what class 3 adds to it: one each from PP3 and PP4, two from PP2.
  EXPECT_EQ(game.DamageOfATap(), 1 + 1 + 2 + 1);

  // The points do not add up but last longer: 11 seconds of PP3 and 10 of PP4 make 21, so 150
  // still holds at 19.5 and is gone after 21.
  game.Run(19.5f);
  EXPECT_EQ(game.PointsOfAPop(), 150);
  EXPECT_EQ(game.DamageOfATap(), 2);
  game.Run(1.5f);
  EXPECT_EQ(game.PointsOfAPop(), 100);
}

TEST(Powers, FireworksHandThePopsBackToTheBass) {
  PowerJourney game({"PP6", "PP4", ""});
  game.HoldFire();
  const auto pops = {game.Hang(kClassic, {-3, 4}), game.Hang(kClassic, {0, 4}), game.Hang(kClassic, {3, 4})};
  game.Fire(0);
  game.Fire(1);
  game.Run(1);
  auto next = pops.begin();
  // The waits follow the first second: at 4 both powers run and the fireworks win, at 10.5 PP4 is
  // over and the bass is back, at 13.5 PP6 has ended too.
  for (const auto& [wait, burst] : {std::pair{3.0f, "Comets"}, {6.5f, "PP6Explosion"}, {3.0f, "ClassicPopExplosion"}}) {
    game.Run(wait);
    // Nothing of this burst may be visible yet, or the check after the tap would prove nothing.
    EXPECT_FALSE(game.IsShown(burst));
    game.TapPop(*next++);
    EXPECT_TRUE(game.IsShown(burst)) << burst;
  }
}

}  // namespace
}  // namespace brisquel
