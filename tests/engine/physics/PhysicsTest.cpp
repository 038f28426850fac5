/*
 * Builds nodes from markup, drives the engine frame by frame and reads back velocities, positions
 * and contacts. A frame lasts 1/60 s while physics moves in steps of 0.02 s of game time, so one
 * frame may hold no physics step, or several when time is sped up. The expected numbers come from
 * those physics steps.
 */
#include "engine/EngineTest.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace brisquel {
namespace {

using PhysicsTest = EngineTest;
using testing::ElementsAre;

TEST_F(PhysicsTest, AForceActsForOneStepEvenWhenThatComesLater) {
  const auto pop = Build("<node name='Pop' hidden='true'><Body gravity='0'/></node>")->Child<Body>("Pop");
  pop->AddForce({100, 500});
  Step(5);
  pop->Show();
  Time::SetScale(0.1f);
  Step(5);
  // Five frames at a tenth of the speed make 0.0083 s of game time, short of one physics step, so
  // the force still waits.
  EXPECT_EQ(pop->Velocity(), Vec2(0, 0));
  Step(60);
  // These frames hold several physics steps, but the force counts in one only: 100 × 0.02 = 2 and
  // 500 × 0.02 = 10.
  EXPECT_NEAR(pop->Velocity().x, 2, 1e-4);
  EXPECT_NEAR(pop->Velocity().y, 10, 1e-4);
}

TEST_F(PhysicsTest, ALaunchPeaksAtTheSameHeightAtAnyTimeScale) {
  const auto body = Build("<Body gravity='2'/>")->Get<Body>();
  for (const float scale : {1.0f, 0.25f, 3.0f}) {
    Time::SetScale(scale);
    body->GetNode()->SetPosition({0, -11});
    body->SetVelocity({});
    body->AddForce({0, 1250});
    float peak = -11;
    // The peak comes after 25 / 19.62 = 1.27 s, about 306 frames at a scale of 0.25, so 400 reach
    // it at each scale.
    for (int frame = 0; frame < 400; ++frame, Step()) peak = std::max(peak, body->GetNode()->Position().y);
    // 25² / (2 × 19.62), less half a step at the launch speed.
    EXPECT_NEAR(peak, -11 + 15.93f - 0.25f, 0.02) << scale;
  }
}

TEST_F(PhysicsTest, MotionIsEvenBetweenStepsSurvivesNudgesAndStopsDead) {
  const auto node = Build(
                        "<node name='Half' scale='.5'><node name='Pop'><Body gravity='0' velocity='6 0' spin='60'/>"
                        "</node></node>")
                        ->Child("Pop");
  Step(2);
  for (int frame = 0; frame < 12; ++frame) {
    // The nudge comes before x is read, so only the body's own motion is measured: 6 / 60 = 0.1 in
    // world units, though the parent halves the scale.
    node->SetPosition(node->Position() + Vec2{1, 0});
    const float x = node->WorldPosition().x, angle = node->Rotation();
    Step();
    EXPECT_NEAR(node->WorldPosition().x - x, 0.1f, 1e-4);
    EXPECT_NEAR(node->Rotation() - angle, 1, 1e-3);
  }
  const Vec2 stopped = node->Position();
  node->Get<Body>()->SetVelocity({});
  Step(3);
  EXPECT_EQ(node->Position(), stopped);
}

TEST_F(PhysicsTest, CollidersFollowWhatIsDrawn) {
  const auto root = Build(R"(
    <node name='Pop' at='3 0' scale='-.5 .5'><CircleCollider radius='2'/></node>
    <node name='Hud'><Canvas/><node name='Bar' at='0 500' size='400 100' rotate='45'><BoxCollider/></node></node>)");
  const auto pop = root->Child<Collider>("Pop"), bar = root->Child<Collider>("Bar");
  // The radius is 2 × 0.5 = 1 in the world despite the mirroring: 0.99 from the centre is inside,
  // 1.06 outside.
  EXPECT_TRUE(pop->Contains({3.7f, 0.7f}));
  EXPECT_FALSE(pop->Contains({3.75f, 0.75f}));
  // With 100 canvas units to a world unit the bar is 4 by 1 around (0, 5). Turned by 45°, it holds
  // a point 1.84 out along its length, but not one as far out across it.
  EXPECT_THAT(Physics::OverlapPoint({1.3f, 6.3f}), ElementsAre(bar));
  EXPECT_FALSE(bar->Contains({-1.3f, 6.3f}));
  EXPECT_THAT(Physics::OverlapCircle({}, 2.1f), ElementsAre(pop));
  pop->SetEnabled(false);
  EXPECT_FALSE(pop->Contains({3, 0}));
  EXPECT_THAT(Physics::OverlapCircle({}, 10), ElementsAre(bar));
}

TEST_F(PhysicsTest, PassingHidingAndDestroyingAreExits) {
  const auto root = Build(R"(
    <node name='Area'><BoxCollider size='10 2'/></node>
    <node name='Trap' at='0 3'><Body/><node name='Thorn'><CircleCollider radius='.5'/></node></node>
    <node name='Shy'><CircleCollider radius='1'/></node>
    <node name='Doomed'><CircleCollider radius='1'/></node>)");
  const auto area = root->Child<Collider>("Area");
  std::string log;
  int stays = 0;
  // Hiding or destroying the other collider in here brings its exit before the next entry, and its
  // node's name can still be read by then.
  area->Entered().Add(area.Get(), [&](const Handle<Collider>& other) {
    log += " +" + other->GetNode()->Name();
    if (other->GetNode()->Name() == "Shy") other->Hide();
    if (other->GetNode()->Name() == "Doomed") other->DestroyNode();
  });
  area->Stayed().Add(area.Get(), [&] { ++stays; });
  area->Exited().Add(area.Get(), [&](const Handle<Collider>& other) { log += " -" + other->GetNode()->Name(); });
  RunFor(2);
  EXPECT_EQ(log, " +Shy -Shy +Doomed -Doomed +Thorn -Thorn");
  // The thorn touches the area while its centre falls from y 1.5 to -1.5, from about 0.55 s to
  // 0.96 s. That is some 20 physics steps, the first of which is the entry.
  EXPECT_NEAR(stays, 19, 1);
}

}  // namespace
}  // namespace brisquel
