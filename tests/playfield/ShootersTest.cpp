/*
 * Runs whole levels frame by frame and measures what the shooters launch: at which intervals, in
 * which order and for how long each pop can be reached. Most tests wait with PlayUntil, which
 * plays frames until a condition holds, and look at the pops of the list or at those now launched.
 * Launches carry some chance, so timings are compared as means with a tolerance, or as a least
 * value over many pops.
 */
#include <climits>
#include <numeric>

#include "engine/base/Time.h"
#include "playfield/PlayfieldTest.h"
#include "playfield/effects/WorldEffectBase.h"
#include "playfield/pops/BalloonPop.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

using namespace pop_code;
using namespace rules::level_type;
using testing::Contains;
using testing::IsEmpty;

class Shooters : public PlayfieldTest {
 protected:
  // Lets every pop escape, and gives the shortest time for which one could be tapped on the screen.
  float ShortestChance(const std::function<bool()>& isOver) {
    // Keyed by address, so each entry also owns its node. Without that a destroyed node's address
    // could be given to a new pop, and the frames of both would be added up as one.
    std::map<Node*, std::pair<std::shared_ptr<Object>, int>> frames;
    PlayUntil([&] {
      for (const auto& pop : PopcornBase::Launched()) {
        auto& [life, count] = frames[pop->GetNode().Get()];
        life = pop->GetNode()->shared_from_this();
        // Adds one for each frame in which the pop is both tappable and inside the field. A pop
        // that never is keeps a 0 and pulls the minimum down to it.
        count += pop->IsTappable() && kField.Contains(pop->GetNode()->WorldPosition());
      }
      return isOver();
    });
    int least = INT_MAX;
    for (const auto& [node, seen] : frames) least = std::min(least, seen.second);
    return static_cast<float>(least) * kFrameSeconds;
  }

  // The seconds before each launch of the list.
  std::vector<float> Intervals() {
    std::vector<float> intervals;
    for (const auto& pop : _list) {
      // The clock starts when the pop before was launched, or at the call for the first one. This
      // relies on pops being launched in the order of the list.
      const double start = Time::Now();
      PlayUntil([&] { return pop->IsRunning(); });
      intervals.push_back(static_cast<float>(Time::Now() - start));
    }
    return intervals;
  }

  // Needs at least one value, since it divides by their number.
  static float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
  }
};

class EveryLevelType : public Shooters, public testing::WithParamInterface<std::tuple<std::string, int>> {
 protected:
  // On the balloon type half of the pops, rounded down, are balloons: 40 of 81.
  void Start(int pops) {
    const auto& [type, difficulty] = GetParam();
    StartLevel(type, pops, type == kBalloons ? pops / 2 : 0, {3, 3, 24, difficulty});
  }
};

INSTANTIATE_TEST_SUITE_P(Shooters, EveryLevelType,
                         testing::Combine(testing::Values(rules::level_type::kClassic, kBalloons, kInvertedGravity,
                                                          kLimitsRemoval, kWaterfall, kClonation, kUnderwater),
                                          testing::Values(0, 1, 2)),
                         [](const auto& test) { return fmt::format("{}D{}", get<0>(test.param), get<1>(test.param)); });

// The list's 81 pops and two intimidations of 15 each make 111 misses. A balloon adds no miss of
// its own, because its released pop is counted in its place. The two intimidations overlap and so
// end with a single report.
TEST_P(EveryLevelType, KeepsEveryPopInReachAndCountsItOnce) {
  Start(81);
  int frames = 0;
  const auto isOver = [&] {
    // The second comes while the first is being launched.
    if (++frames == 1 || frames == 100) _shooter->StartIntimidation();
    return _controller->activePops == 0;
  };
  EXPECT_GT(ShortestChance(isOver), 0.7f);
  // Five more seconds of play, in which a pop launched or reported too late would still show up.
  for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) Play();
  const auto reports = _controller->TakeReports();
  EXPECT_THAT(reports, Contains("lives -1 missed").Times(111));
  EXPECT_THAT(reports, Contains("intimidation over").Times(1));
  EXPECT_THAT(PopcornBase::Launched(), IsEmpty());
}

// No pop of the list may be lost or doubled by giving up and continuing. The intimidation and
// thorn traps started in each round are extras, so the number left stays 12 through all eight
// rounds.
TEST_P(EveryLevelType, LaunchesAfterAContinueExactlyWhatIsLeft) {
  Start(12);
  // Each round is lost a little later: with a pop just launched or announced, held by a power, or just released.
  for (int round = 0; round < 8; ++round) {
    _shooter->StartIntimidation();
    _shooter->ShootTriggerPops(kThornTrap);
    // From 30 frames in the first round to 72 in the last, so the rounds are cut off at different
    // moments of a launch.
    for (int frame = 0; frame < 30 + 6 * round; ++frame) Play();
    for (const auto& pop : PopcornBase::Launched()) pop.As<BalloonPop>() ? pop->HitWithPower({}) : pop->BlockPop();
    _shooter->ShootPop();
    _shooter->DisableAllActivePops();
    _shooter->ResetIntimidation();
    // Drops what was reported before and during the stop. From here on, silence for three seconds
    // shows that nothing of the lost round is still at work.
    _controller->TakeReports();
    RunFor(3);
    ASSERT_THAT(_controller->TakeReports(), IsEmpty());
    ASSERT_THAT(PopcornBase::Launched(), IsEmpty());
    // The count is set anew from what the shooter says is left, as the play that follows ends when
    // it reaches 0.
    _controller->activePops = _shooter->ReorderPopsList();
    ASSERT_EQ(_controller->activePops, 12);
  }
  EXPECT_GT(ShortestChance([&] { return _controller->activePops == 0; }), 0.7f);
  EXPECT_EQ(_shooter->ReorderPopsList(), 0);
}

TEST_F(Shooters, RelaunchParkedPopsInOrderWithOnePushAndTheirOwnWeight) {
  StartLevel(kInvertedGravity, 3);
  PlayUntil([&] { return _list[0]->IsRunning(); });
  // The first pop is burst, so two of three are left for the relaunch.
  _list[0]->HitWithPower({});
  // Parked before the step in which its push would have acted.
  while (!_list[1]->IsRunning()) _shooter->ShootPop();
  _shooter->DisableAllActivePops();
  EXPECT_EQ(_shooter->ReorderPopsList(), 2);

  PlayUntil([&] { return _list[1]->IsRunning(); });
  Step(2);
  EXPECT_FALSE(_list[2]->IsRunning());
  EXPECT_FLOAT_EQ(_list[1]->Get<Body>()->GravityScale(), -2.4f);
  // The push goes downwards here. One kept from the parked launch would add to the new one and
  // make the fall faster than this.
  EXPECT_GT(_list[1]->Get<Body>()->Velocity().y, -28);
}

// The first 30 intervals average 1.2 s. From the half on they are 5 % shorter: 1.2 × 0.95 = 1.14.
// The means even out the jitter of the single launches.
TEST_F(Shooters, QuickenAClassicLevelAtItsHalf) {
  StartLevel(rules::level_type::kClassic, 61);
  const std::vector<float> intervals = Intervals();
  EXPECT_NEAR(Mean(std::span(intervals).first(30)), 1.2f, 0.02f);
  EXPECT_NEAR(Mean(std::span(intervals).last(31)), 1.14f, 0.02f);
}

// The pointer turns at each speed-up. Its angle is compared from one launch to the next, and a
// change is noted under the number of the launch just made, counted from 1.
TEST_F(Shooters, RemoveTheLimitsInSixSteps) {
  StartLevel(kLimitsRemoval, 20);
  std::vector<int> stepsAfter;
  const Handle<Node> pointer = Node::Named("Pointer");
  for (int launch = 0; launch < 20; ++launch) {
    const float before = pointer->Rotation();
    PlayUntil([&] { return _list[launch]->IsRunning(); });
    if (pointer->Rotation() != before) stepsAfter.push_back(launch + 1);
  }
  EXPECT_THAT(stepsAfter, testing::ElementsAre(3, 5, 6, 7, 9, 12));
}

TEST_F(Shooters, LaunchEventPopsOnlyOnTheLevelTypesWithEvents) {
  for (const auto& [type, launches] : {std::pair{rules::level_type::kClassic, true},
                                       {kBalloons, true},
                                       {kLimitsRemoval, true},
                                       {kInvertedGravity, false},
                                       {kWaterfall, false},
                                       {kClonation, false},
                                       {kUnderwater, false}}) {
    // The list is empty, so whatever is launched comes from the event.
    StartLevel(type, 0);
    _shooter->ShootTriggerPops(kArmoredLight);
    Step();
    EXPECT_EQ(PopcornBase::Launched().size(), launches ? 1u : 0u) << type;
    for (const auto& pop : PopcornBase::Launched()) pop->DestroyPop();
    Step();
  }
}

// Each type gets 60 armoured pops at once, and the balloon type another 20 balloons of two kinds
// in turn, so the bound covers many throws.
TEST_F(Shooters, KeepEveryEventPopInReach) {
  for (const char* type : {rules::level_type::kClassic, kBalloons, kLimitsRemoval}) {
    StartLevel(type, 0);
    for (int round = 0; round < 20; ++round) {
      for (const char* code : {kArmoredLight, kArmoredHeavy, kArmoredPanzer}) _shooter->ShootTriggerPops(code);
      if (type == kBalloons) _shooter->ShootTriggerPops(round % 2 ? kBalloon : kArmoredBalloonHard);
    }
    EXPECT_GT(ShortestChance([] { return PopcornBase::Launched().empty(); }), 1) << type;
  }
}

TEST_F(Shooters, AlternateTheSidesOfEventBalloons) {
  StartLevel(kBalloons, 1, 1);
  PlayUntil([&] { return _list[0]->IsRunning(); });
  for (int balloon = 0; balloon < 3; ++balloon) {
    // The first comparison is with a balloon from the list, so balloons of the list and of events
    // share one alternation. Opposite sides give a negative product.
    const float lastX = PopcornBase::Launched().back()->GetNode()->Position().x;
    _shooter->ShootTriggerPops(kArmoredBalloonEasy);
    EXPECT_LT(PopcornBase::Launched().back()->GetNode()->Position().x * lastX, 0);
  }
}

TEST_F(Shooters, RollThornsWithAChanceThatGrowsUntilOneComes) {
  // From 15 % by 5 a roll, a thorn takes 4.1 rolls on average; at a steady 15 % it would take 6.7.
  StartLevel(kLimitsRemoval, 0, 0, {1, 3, 24, 0});
  Step();
  const int framesPerRoll = 49;
  // No frame is run in between, so no thorn leaves the field and the number launched is the number
  // rolled: about 2000 / 4.1 = 488.
  for (int frame = 0; frame < 2000 * framesPerRoll; ++frame) _shooter->ShootMalus();
  EXPECT_NEAR(2000.0 / static_cast<double>(PopcornBase::Launched().size()), 4.1, 0.35);
}

TEST_F(Shooters, BringEachWorldToLife) {
  for (int world = 1; world <= 3; ++world) WorldEffectBase::CreateBackground(world)->SetGameStart();
  Time::SetScale(0.5f);
  RunFor(19.9f);
  EXPECT_FALSE(Node::Find("Film"));
  RunFor(0.2f);
  EXPECT_TRUE(Node::Find("Film"));

  // Balloons keep coming, and keep going.
  RunFor(200);
  const int balloons = Node::Named("Layer0")->ChildCount() + Node::Named("Layer1")->ChildCount();
  EXPECT_THAT(balloons, testing::AllOf(testing::Ge(3), testing::Le(9)));
}

}  // namespace
}  // namespace brisquel
