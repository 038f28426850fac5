/*
 * Hangs real pops on an empty field, hits them by finger, by a power or by letting them escape,
 * and compares the lines the recording controller wrote down. TakeReports empties the recorder, so
 * each check sees just what happened since the one before, and a check by ElementsAre or equality
 * also fixes the order of the lines. Powers reach the pops through the current LivePowers, which a
 * test sets with GivePowers. Loops over several kinds of pop must leave the field empty after each
 * round, or the next kind would be judged with leftovers.
 */
#include "core/save/GameSaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "playfield/PlayfieldTest.h"
#include "playfield/pops/ClassicPopcorn.h"
#include "playfield/pops/MalusPopThorn.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

using namespace pop_code;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Reports = std::vector<std::string>;

// The field ends at y = 9.6, so a pop hung here is already 6.4 above it and escapes without being
// thrown.
constexpr Vec2 kAboveTheField{0, 16};
// Waiting this many seconds after a hit is enough for the next tap on armour to count again.
constexpr float kInvulnerable = 0.6f;

// Gives every tap the same hit and every pop a scale factor of 2, which makes it visible whether
// an ability is on a pop. It takes effect by becoming the current powers when it awakes.
class FixedPowers final : public LivePowers {
 public:
  explicit FixedPowers(PowerHit hit) : _hit(std::move(hit)) {}
  void SetPopActiveStatus(PopStatus& status) override { status.SetPopScale(2); }
  PowerHit GetTapHit() const override { return _hit; }

 private:
  void Awake() override { BecomeCurrent(); }
  PowerHit _hit;
};

class Pops : public PlayfieldTest {
 protected:
  static void GivePowers(PowerHit hit) { Node::Create("Powers")->Add<FixedPowers>(std::move(hit)); }
};

TEST_F(Pops, BurstInTheFrameOfTheTapAndOnlyForAFreshFirstFinger) {
  // This finger comes down before the pops exist, so for them it is a held finger and not a fresh
  // one. Finger 1 below is fresh but not the first.
  Input::Press(0, {});
  Step();
  const auto pop = Hang(kClassic);
  const auto overlapping = Hang(kClassic, {0.3f, 0});
  Input::Press(1, {});
  Step(2);
  Input::CancelTouches();
  Step(2);
  _controller->playing = false;
  Tap();
  EXPECT_THAT(_controller->TakeReports(), IsEmpty());

  _controller->playing = true;
  Press({});
  Step();
  // One press takes both overlapping pops, and their handles are empty after a single frame.
  EXPECT_FALSE(pop || overlapping);
  EXPECT_TRUE(Node::Find("ClassicPopExplosion(Clone)"));
  RunFor(2);
  EXPECT_FALSE(Node::Find("ClassicPopExplosion(Clone)"));
}

// Each kind gets a tap, two power hits and an escape within one frame, and may report just one
// outcome. The blast does 1 + 9 = 10 damage, enough for each armoured kind here. The balloons
// report no "done", because the pops they release are counted later in their place.
TEST_F(Pops, ReportOnceWhenTappedAndBlownUpInOneFrame) {
  const PowerHit blast{.extraDamage = 9, .piercing = true, .omegaFist = true};
  const std::pair<const char*, Reports> kinds[] = {
      {kClassic, {"tally CLASSIC", "score 1", "essences 10", "combo", "done"}},
      {kBalloon, {"combo", "tally BALLOON"}},
      {kArmoredPanzer, {"score 1", "combo", "trigger done", "damage 10"}},
      {kArmoredBalloonHard, {"damage 10"}},
      {kThorn, {"tally MALUS_1", "OmegaFist1"}}};
  for (const auto& [code, reports] : kinds) {
    const auto pop = Hang(code);
    // This only announces the finger. It lands in the Step below, when the hits and the escape
    // have already been made.
    Press({});
    pop->HitWithPower(blast);
    pop->HitWithPower(blast);
    pop->Escape();
    Step(2);
    EXPECT_EQ(_controller->TakeReports(), reports) << code;
    // Released pops would otherwise still hang in the field and add their reports to the next
    // kind.
    for (const auto& released : PopcornBase::Launched()) released->DestroyPop();
  }
}

// An untouched armoured pop costs as many lives as it has plates: the heavy one costs 4 and takes
// four counted taps to burst. Thorns may leave without any report.
TEST_F(Pops, CostTheirOwnWhenTheyEscape) {
  const std::pair<const char*, Reports> kinds[] = {
      {kClassic, {"lives -1 missed", "done", "combo lost"}},
      {kBalloon, {"lives -1 missed", "combo lost", "done"}},
      {kArmoredLight, {"ArmoredMissedPopup", "lives -2", "trigger done"}},
      {kArmoredHeavy, {"ArmoredMissedPopup", "lives -4", "trigger done"}},
      {kArmoredPanzer, {"ArmoredMissedPopup", "lives -6", "trigger done"}},
      {kArmoredBalloonEasy, {"ArmoredMissedPopup", "lives -2", "trigger done"}},
      {kArmoredBalloonNormal, {"ArmoredMissedPopup", "lives -3", "trigger done"}},
      {kArmoredBalloonHard, {"ArmoredMissedPopup", "lives -4", "trigger done"}},
      {kThorn, {}},
      {kThornTrap, {}}};
  for (const auto& [code, reports] : kinds) {
    Hang(code, kAboveTheField);
    Step(3);
    EXPECT_EQ(_controller->TakeReports(), reports) << code;
    EXPECT_THAT(PopcornBase::Launched(), IsEmpty()) << code;
  }
}

// The entry with rarity and value 0 yields no pop, so two entries make a list of one. A showcase
// pop reports its own code instead of a tally, and here gives 120 essences where a classic pop
// gives 10.
TEST_F(Pops, OfTheShowcaseReportTheirCodeAndBurstByRarity) {
  const PopsList pops = PopcornLevelLoader::GetPops(
      Json::Parse(R"([{"PopCode": "P4W1", "PopRarity": 2, "PopValue": 1}, {"PopRarity": 0, "PopValue": 0}])"),
      "Classic");
  ASSERT_EQ(pops.size(), 1u);
  pops[0]->Launch({});
  Step();
  Tap();
  EXPECT_THAT(_controller->TakeReports(), ElementsAre("showcase P4W1", "score 1", "essences 120", "combo", "done"));
  EXPECT_TRUE(Node::Find("RarePopExplosion(Clone)"));
}

TEST_F(Pops, KeepAnAnimatedSkinButNoAbilityWhenParked) {
  // The skin is saved before the pop is created, so it is in place when the pop is made.
  GameSaveManager::SaveKeyToFile("player.classicskins.set", "SK3");
  const auto pop = ClassicPopcorn::Create();
  GivePowers({});
  pop->Launch({});
  EXPECT_FLOAT_EQ(pop->GetNode()->Scale().y, 0.9f);
  pop->Park();
  // The launch doubled the pop's own 0.45 to 0.9. Parking takes the factor off again, so that no
  // ability stays on a pop that waits for its next launch.
  EXPECT_FLOAT_EQ(pop->GetNode()->Scale().y, 0.45f);

  pop->Launch({});
  const Vec2 size = pop->Get<SpriteRenderer>()->GetSprite().Size();
  EXPECT_GT(size.x, 0);
  EXPECT_EQ(pop->Get<Animator>()->CurrentState(), "NormalPopDummyAnim");
}

// At y = -8.5 the balloon is still too low to be tapped. Higher up it bursts without a "done", and
// the pop it releases supplies that line when it escapes.
TEST_F(Pops, OfABalloonAreThrownInwardsAndCountInItsPlace) {
  Hang(kBalloon, {2, -8.5f});
  Tap({2, -8.5f});
  EXPECT_THAT(_controller->TakeReports(), IsEmpty());
  PopcornBase::Launched().front()->DestroyPop();

  // Set before the burst, so that the released pop is counted as a trigger pop and ends with
  // "trigger done".
  _controller->triggerMode = true;
  Hang(kBalloon, {2, 0});
  Tap({2, 0});
  Step();
  // The balloon hung at x = 2, right of the middle, so inwards means a negative speed.
  EXPECT_LT(PopcornBase::Launched().back()->Get<Body>()->Velocity().x, 0);
  RunFor(3);
  EXPECT_THAT(_controller->TakeReports(),
              ElementsAre("combo", "tally BALLOON", "lives -1 missed", "trigger done", "combo lost"));
  EXPECT_THAT(PopcornBase::Launched(), IsEmpty());
  EXPECT_FALSE(Node::Find("Chest"));
}

// A balloon that has once been high enough is tappable. Park has to forget this, or a relaunched
// balloon could be burst from its low starting point.
TEST_F(Pops, OfBothBalloonsAreOutOfReachBelowTheirThresholdAgainWhenParked) {
  constexpr Vec2 kLow{2, -8.5f};
  for (const char* code : {kBalloon, kArmoredBalloonEasy}) {
    const auto balloon = Hang(code, {2, 0});
    ASSERT_TRUE(balloon->IsTappable()) << code;
    balloon->Park();
    // Without gravity the balloon stays at the low point, so it can't rise past its threshold
    // during the tap.
    balloon->Launch({.position = kLow, .gravityScale = 0});
    Tap(kLow);
    EXPECT_THAT(_controller->TakeReports(), IsEmpty()) << code;
    EXPECT_FALSE(balloon->IsTappable()) << code;
    balloon->DestroyPop();
  }
}

// Four plates take four counted taps. After each of the first two, a second tap at once meets the
// invulnerability and reports nothing.
TEST_F(Pops, InArmourLoseAPlateATapAndAreBrieflyInvulnerable) {
  const auto pop = Hang(kArmoredHeavy);
  const auto tap = [&] {
    // The pop is held before its position is read, so the finger lands where it still is. After
    // the last tap the handle is empty, hence the check before holding it again.
    pop->BlockPop();
    Tap(pop->GetNode()->Position());
    if (pop) pop->BlockPop();
    return _controller->TakeReports();
  };
  for (int plate = 0; plate < 2; ++plate) {
    EXPECT_THAT(tap(), ElementsAre("damage 1"));
    EXPECT_THAT(tap(), IsEmpty());
    RunFor(kInvulnerable);
  }
  // With a single plate left there is no pause: the tap right after this one bursts the pop.
  EXPECT_THAT(tap(), ElementsAre("damage 1"));
  EXPECT_THAT(tap(), ElementsAre("score 1", "combo", "trigger done", "damage 1"));
}

// The tap reports 1 + 5 = 6 damage but takes one plate only, so the light pop survives and its
// escape costs 1 life instead of 2. A piercing hit takes plates by its damage: 1 + 2 = 3 of the
// heavy pop's four.
TEST_F(Pops, InArmourOutliveAnyHitThatDoesNotPierce) {
  GivePowers({.extraDamage = 5});
  const auto pop = Hang(kArmoredLight);
  Tap();
  pop->Escape();
  EXPECT_THAT(_controller->TakeReports(), ElementsAre("damage 6", "ArmoredMissedPopup", "lives -1", "trigger done"));

  const auto heavy = Hang(kArmoredHeavy);
  heavy->HitWithPower({.extraDamage = 2, .piercing = true});
  EXPECT_FALSE(heavy->IsPopped());
}

// Each hit leaves a fifth of the speed: 5 becomes 1, then 0.2. When the time is up, the speed from
// before the first hit returns, not the one between the two.
TEST_F(Pops, InAnArmouredBalloonSlowDownAndComeWithAThorn) {
  const auto balloon = Hang(kArmoredBalloonNormal);
  balloon->Get<Body>()->SetVelocity({0, 5});
  Tap();
  EXPECT_FLOAT_EQ(balloon->Get<Body>()->Velocity().y, 1);
  // A power's hit goes through the invulnerability, and slows it further for the time that is left.
  balloon->HitWithPower({});
  EXPECT_FLOAT_EQ(balloon->Get<Body>()->Velocity().y, 0.2f);
  RunFor(kInvulnerable);
  EXPECT_FLOAT_EQ(balloon->Get<Body>()->Velocity().y, 5);

  Tap(balloon->GetNode()->Position());
  EXPECT_TRUE(PopcornBase::Launched().back().As<MalusPopThorn>());
  // Long enough for what the balloon released to leave the field. The thorn goes without a report,
  // so the single missed life belongs to the other pop.
  RunFor(4);
  EXPECT_THAT(_controller->TakeReports(),
              ElementsAre("damage 1", "damage 1", "damage 1", "lives -1 missed", "trigger done", "combo lost"));
  EXPECT_THAT(PopcornBase::Launched(), IsEmpty());
}

// The power hit and the tap together hurt just once. The line has no "missed", since the thorn was
// touched and did not escape. With an omega fist the thorn is tallied and costs no life.
TEST_F(Pops, WithThornsHurtWithoutAnOmegaFist) {
  Hang(kThorn)->HitWithPower({});
  Tap();
  EXPECT_THAT(_controller->TakeReports(),
              ElementsAre("lives -1", "tally MALUS_1", "thorn", "GameplayBGThornSliceAnim"));
  GivePowers({.omegaFist = true});
  Hang(kThorn);
  Tap();
  EXPECT_THAT(_controller->TakeReports(), ElementsAre("tally MALUS_1", "OmegaFist1"));
}

// The hub itself does not react to a finger. A tap on one thorn is reported once and leaves two
// children on the hub.
TEST_F(Pops, OfATrapStayOnTheirHubAndAreTappedSingly) {
  const auto trap = PopcornGameplayPool::CreatePop(kThornTrap);
  trap->Launch(throws::Event(throws::TriggerLift(kThornTrap)));
  RunFor(1);
  const auto thorn = trap->ChildAt(0);
  EXPECT_NEAR(Length(thorn->WorldPosition() - trap->GetNode()->Position()), 1.39f, 0.01f);
  Tap(trap->GetNode()->Position());
  EXPECT_THAT(_controller->TakeReports(), IsEmpty());
  Tap(thorn->WorldPosition());
  EXPECT_THAT(_controller->TakeReports(), Contains("thorn").Times(1));
  EXPECT_EQ(trap->GetNode()->ChildCount(), 2);
}

TEST_F(Pops, ThatCannotBeLoadedRaiseTheFatalAlert) {
  GameSaveManager::SaveKeyToFile("player.classicskins.set", "SK99");
  const auto pool = Node::Create("Pool")->Add<PopcornGameplayPool>();
  pool->InitPopPool();
  RunFor(1);
  EXPECT_FALSE(pool->IsLoadingCompleted());
  EXPECT_TRUE(Node::Find("AlertPopupEX1"));
  // Taking the error out also empties the list, since an error left in it would fail the test.
  EXPECT_EQ(std::exchange(_errors, {}).size(), 1u);
}

}  // namespace
}  // namespace brisquel
