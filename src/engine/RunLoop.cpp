#include "engine/RunLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/window/Window.h"

namespace brisquel {
namespace {

using Timer = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
constexpr std::chrono::milliseconds kHiddenNap{50};

// Keeps the frame rate whatever the display's is.
class Pacer {
 public:
  // Gives the seconds that the frame stands for: exactly one frame's, unless the game has fallen behind.
  float WaitForFrame() {
    std::this_thread::sleep_until(_due);
    auto lost = Timer::now() - _due;
    if (lost < kFrame) lost = {};
    _due += kFrame + lost;
    return kFrameSeconds + std::chrono::duration<float>(lost).count();
  }

 private:
  Timer::time_point _due = Timer::now();
};

void PauseWhileHidden(const Window& window) {
  Audio::SetSuspended(true);
  while (window.IsHidden() && !Engine::IsQuitting()) {
    std::this_thread::sleep_for(kHiddenNap);
    PollWindowEvents(window);
  }
  Audio::SetSuspended(false);
}

}  // namespace

void RunLoop(Engine& engine, Window& window) {
  Pacer pacer;
  while (!Engine::IsQuitting()) {
    const float seconds = pacer.WaitForFrame();
    PollWindowEvents(window);
    if (window.IsHidden()) {
      PauseWhileHidden(window);
      pacer = {};
      continue;
    }
    engine.Step(seconds);
    window.Draw();
    window.Present();
  }
}

}  // namespace brisquel
