/*
 * Sleeps until each frame is due, and lengthens the step after a long delay.
 */
#include "engine/FramePacer.h"

#include <thread>

#include "engine/base/Time.h"

namespace brisquel {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;

}  // namespace

float FramePacer::WaitForFrame() {
  std::this_thread::sleep_until(_due);
  auto lost = std::chrono::steady_clock::now() - _due;
  // A delay shorter than a frame is made up by a shorter next wait. A longer one moves the
  // schedule on and is added to the step, so 3 frames late gives a step of 4.
  if (lost < kFrame) lost = {};
  _due += kFrame + lost;
  return kFrameSeconds + std::chrono::duration<float>(lost).count();
}

}  // namespace brisquel
