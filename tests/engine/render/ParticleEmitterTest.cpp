/*
 * Counts living particles after known spans of time to check bursts, rates, delays, loops and the
 * end of an emitter's node. Settings come from a shared emitter definition, from the component's
 * own attributes, or from both.
 */
#include "engine/EngineTest.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace brisquel {
namespace {

// The sprite has no pixels: without a window nothing may ask for them.
constexpr char kAssets[] = "<sprite name='Dot' size='10'/><emitter name='Puff' sprite='Dot' burst='5' life='0.5'/>";

using ParticleEmitterTest = EngineTest;

TEST_F(ParticleEmitterTest, BurstsInItsFirstFrameAndDestroysItsNodeInGameTime) {
  const auto node = Build("<ParticleEmitter emitter='Puff' burst='8' destroy='true'/>", kAssets);
  Step();
  // The component's own burst of 8 wins over the 5 of Puff.
  EXPECT_EQ(node->Get<ParticleEmitter>()->ParticleCount(), 8);
  Time::SetScale(0.5f);
  // At half speed this adds 0.45 s to the first frame's 0.017 s, short of the life of 0.5 s; the
  // next 0.2 s adds 0.1 s and passes it.
  RunFor(0.9f);
  EXPECT_TRUE(node);
  RunFor(0.2f);
  EXPECT_FALSE(node);
}

TEST_F(ParticleEmitterTest, KeepsToItsRateDelayAndLoop) {
  const auto root = Build(R"(
    <node name="Once"><ParticleEmitter sprite="Dot" rate="10" duration="1" life="9"/></node>
    <node name="Late"><ParticleEmitter sprite="Dot" rate="10" delay="2" life="9"/></node>
    <node name="Pulse"><ParticleEmitter emitter="Puff" loop="true" life="9"/></node>
    <node name="Full"><ParticleEmitter sprite="Dot" rate="10" loop="true" prewarm="true" life="9"/></node>
    <node name="Manual"><ParticleEmitter emitter="Puff" autoplay="false" destroy="true"/></node>)",
                          kAssets);
  RunFor(2.5f);
  // With a life of 9 s nothing born during the run has died yet. Once has emitted for 1 s, Late
  // for 0.5 s after its delay, and Pulse has burst three times by 5. Full begins with the 10 × 9
  // that its rate sustains.
  for (const auto& [name, count] : {std::pair{"Once", 10}, {"Late", 5}, {"Pulse", 15}, {"Full", 90}, {"Manual", 0}})
    EXPECT_NEAR(root->Child<ParticleEmitter>(name)->ParticleCount(), count, 1) << name;

  const auto pulse = root->Child<ParticleEmitter>("Pulse");
  // Stopping ends the bursts but leaves the living particles, while hiding and showing drops them
  // and begins again with one burst.
  pulse->Stop();
  RunFor(1);
  EXPECT_EQ(pulse->ParticleCount(), 15);
  pulse->Hide();
  pulse->Show();
  Step();
  EXPECT_EQ(pulse->ParticleCount(), 5);
}

}  // namespace
}  // namespace brisquel
