#include <algorithm>

#include "bench/Bench.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "playfield/pops/FuelPopBase.h"

namespace brisquel {
namespace {

// Every frame from the start request to the countdown lasts at least a frame's time, as it does on a display.
double TimeLoad(Journey& game, std::vector<double>& frames) {
  StartLevel(game, {1, 2, 2});
  game.WaitFor("GameStartPopup");
  double milliseconds = 0;
  for (const double frame : frames) milliseconds += std::max(frame, 1000.0 * kFrameSeconds);
  return milliseconds;
}

// Counts from 0 for a burst in the very frame of the tap.
int FramesUntilBurst(Journey& game) {
  Handle<PopcornBase> target;
  const auto isInReach = [&target] {
    for (const Handle<PopcornBase>& pop : PopcornBase::Launched()) {
      if (pop.As<FuelPopBase>() && Length(pop->GetNode()->WorldPosition()) < 4) target = pop;
    }
    return static_cast<bool>(target);
  };
  game.WaitUntil(isInReach, "a pop");
  const Vec2 point = target->GetNode()->WorldPosition();
  Input::Press(Input::kMouseFinger, point);
  int frames = 0;
  for (game.Step(); target && !target->IsPopped(); game.Step()) ++frames;
  Input::Release(Input::kMouseFinger, point);
  return frames;
}

const Benchmark kLevel("level", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  game.Run(0.5f);
  frames.clear();
  ReportAtMost("level load", TimeLoad(game, frames), 300, "ms");

  frames.clear();
  WaitForPlay(game);
  ReportAtMost("frames from a tap to its burst", FramesUntilBurst(game), 0, "");
  ReportAtMost("frame of the first burst", frames.back(), 16.7, "ms");
  Autoplay(game, {.powerChance = 0.5f});
  ReportAtMost("frame of countdown and play, 99th percentile", Percentile(frames, 99), 16.7, "ms");
});

}  // namespace
}  // namespace brisquel
