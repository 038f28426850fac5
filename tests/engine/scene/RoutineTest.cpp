/*
 * Checks routines by letting a component count as its routines run, while the engine is stepped
 * frame by frame. Counter counts once after a wait or once a frame, and its count, read between
 * steps, tells how far a routine has come. The tests cover scaled and real waits, an overlong
 * frame, and ways to end a routine from inside itself.
 */
#include "engine/EngineTest.h"
#include "engine/base/Error.h"

namespace brisquel {
namespace {

class Counter : public Component {
 public:
  Routine CountAfter(Wait (*wait)(float), float seconds) {
    co_await wait(seconds);
    ++count;
  }
  Routine CountFrames(std::function<void()> atTwo) {
    while (true) {
      if (++count == 2) atTwo();
      co_await NextFrame();
    }
  }
  Routine Outer(std::function<void()> atTwo) {
    co_await CountFrames(atTwo);
    // CountFrames loops for ever, so -1 would show that the outer routine went on after the inner
    // one was ended.
    count = -1;
  }

  int count = 0;
};

class Routines : public EngineTest {
 protected:
  static Handle<Counter> NewCounter() { return Node::Create("Counter", Node::Create("Parent"))->Add<Counter>(); }
};

TEST_F(Routines, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
  const auto game = NewCounter();
  const auto real = NewCounter();
  Time::SetScale(0.5f);
  game->StartRoutine(game->CountAfter(Seconds, 1));
  real->StartRoutine(real->CountAfter(RealSeconds, 1));

  // Sixty steps make a real second. At half speed the game's second takes 120.
  Step(59);
  EXPECT_EQ(real->count, 0);
  Step();
  EXPECT_EQ(real->count, 1);
  Step(59);
  EXPECT_EQ(game->count, 0);
  Step();
  EXPECT_EQ(game->count, 1);
}

TEST_F(Routines, ALongFrameCountsAsAThirdOfASecond) {
  _engine->Step(30);
  EXPECT_NEAR(Time::Now(), 1.0 / 3, 1e-6);
}

TEST_F(Routines, EachWayOfEndingOneFromWithinLeavesTheOthersRunning) {
  RoutineHandle handle;
  const std::function<void(Counter&)> endings[] = {
      [&handle](Counter&) { handle.Stop(); },
      [](Counter& counter) { counter.StopAllRoutines(); },
      [](Counter& counter) { counter.GetNode()->Parent()->Hide(), counter.GetNode()->Parent()->Show(); },
      [](Counter& counter) { counter.DestroyNode(); },
      [](Counter&) { throw Error("failed"); },
  };
  for (const auto& end : endings) {
    const auto counter = NewCounter();
    // One ending destroys the node, yet the count is read afterwards, so this does not go through
    // the handle.
    const auto countOf = Bind(counter.Get(), [object = counter.Get()] { return object->count; });
    const auto bystander = NewCounter();
    handle = counter->StartRoutine(counter->Outer([&] { end(*counter); }));
    bystander->StartRoutine(bystander->CountFrames([] {}));
    EXPECT_EQ(countOf(), 1) << "it runs at once up to its first wait";

    Step(4);
    EXPECT_EQ(countOf(), 2);
    EXPECT_FALSE(handle.IsRunning());
    // One at the start and one for each of the four steps.
    EXPECT_EQ(bystander->count, 5);
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("failed"));
}

}  // namespace
}  // namespace brisquel
