/*
 * Plays small clips on a node built from markup and reads the pose, state and calls after a known
 * time. Animate puts a CueCounter beside the Animator, so that clip events can be counted. The
 * expected numbers follow from the keys of the clips there.
 */
#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/scene/ComponentRegistry.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CueCounter : Component {
  void Count() { ++count; }
  int count = 0;
};

class AnimatorTest : public EngineTest {
 protected:
  // Registered ahead of Build, which has to know the CueCounter element and the call that the
  // clips name.
  AnimatorTest() { Shared<ComponentRegistry>().Add<CueCounter>().Call("Count", &CueCounter::Count); }

  Handle<Animator> Animate(const std::string& content) const {
    return Build(content + "<CueCounter/>", R"(
      <clip name='Enter'><alpha keys='0: 0; 1: 1 in'/><offset keys='0: 10 0; 1: 0 0'/><scale keys='0: .5; 1: 1'/></clip>
      <clip name='Spin' loop='true'><rotation keys='0: 0; 1: 360'/><event at='1' call='CueCounter.Count'/></clip>
      <clip name='Blink'><shown node='Eye' keys='0: true; .5: false'/></clip>
      <clip name='Leave' length='.5' end='destroy'><event at='0' call='CueCounter.Count'/></clip>
      <clip name='Broken'><scale keys='0: 1 outt'/></clip>)")
        ->Get<Animator>();
  }
};

TEST_F(AnimatorTest, PosesAtOnceOverWhatCodeSetsAndKeepsThePoseWhileDisabled) {
  const auto animator = Animate("<Animator play='Enter'/>");
  const auto node = animator->GetNode();
  EXPECT_EQ(node->Alpha(), 0);
  node->SetPosition({100, 0});
  node->SetScale(4);
  RunFor(0.5f);
  animator->SetEnabled(false);
  RunFor(1);
  // Half a second into Enter, alpha has eased in to .5 * .5 = .25, the offset of 5 is added to
  // 100, and the scale of .75 multiplies 4. The extra second while disabled changes nothing.
  EXPECT_NEAR(node->Alpha(), 0.25f, 1e-3);
  EXPECT_NEAR(node->WorldPosition().x, 105, 1e-3);
  EXPECT_NEAR(node->ToWorld().Scale().x, 3, 1e-3);
  animator->SetEnabled(true);
  RunFor(0.6f);
  EXPECT_TRUE(animator->IsFinished());
  EXPECT_EQ(node->WorldPosition().x, 100);
}

TEST_F(AnimatorTest, StatesFollowEndsAndBoolsAndMakeEachCallOnce) {
  const auto animator = Animate(R"(<Animator time='real'>
    <State name='Enter' next='Spin'/><State name='Spin'/><State name='Leave' when='Popped'/></Animator>)");
  const auto counter = animator->Get<CueCounter>();
  Time::SetScale(0);
  // Enter takes 1 second, which leaves 2.5 for Spin, so its event at 1 fires in two full rounds.
  // Real time runs on although the scale is 0.
  RunFor(3.5f);
  EXPECT_EQ(animator->CurrentState(), "Spin");
  EXPECT_EQ(counter->count, 2);
  animator->SetBool("Popped", true);
  RunFor(0.4f);
  // Setting the bool again while Leave runs must not start it over: the count stays 3, and after
  // .6 seconds in all the clip of .5 has destroyed the node.
  animator->SetBool("Popped", true);
  EXPECT_EQ(counter->count, 3);
  RunFor(0.2f);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, ShowingStartsOverUnlessAStateWasAskedForMeanwhile) {
  const auto animator = Animate("<Animator play='Enter'><State name='Spin'/></Animator>");
  animator->Play("Spin");
  animator->Hide();
  animator->Show();
  EXPECT_EQ(animator->CurrentState(), "Enter");
  animator->Hide();
  // A start at .25 of the one-second turn is 90 degrees. Asked for while hidden, it outlasts Show,
  // which otherwise goes back to Enter.
  animator->Play("Spin", 0.25f);
  animator->Show();
  EXPECT_EQ(animator->GetNode()->Rotation(), 90);
  EXPECT_EQ(animator->GetNode()->WorldPosition().x, 0);
}

TEST_F(AnimatorTest, AnOverrideReplacesTheClipOfTheRunningState) {
  const auto animator = Animate("<Animator play='Spin'/><node name='Eye'/>");
  animator->OverrideClip("Spin", Assets::Get<AnimationClip>("test", "Blink"));
  RunFor(1);
  EXPECT_FALSE(animator->Child("Eye")->IsShown());
  EXPECT_EQ(animator->GetNode()->Rotation(), 0);
}

TEST_F(AnimatorTest, MistakesInContentAreReported) {
  const auto animator = Animate("<Animator play='Spin'><State name='Blink'/></Animator>");
  // Blink names a node that is not built here. TakeErrors also empties the list, which would
  // otherwise fail the fixture's final check.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no child \"Eye\"")));
  EXPECT_THROW(animator->Play("Dance"), Error);
  EXPECT_THROW(Assets::Get<AnimationClip>("test", "Broken"), Error);
}

}  // namespace
}  // namespace brisquel
