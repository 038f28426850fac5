/*
 * Runs the game frame by frame: wait, read the window's events, step, draw, present. A hidden
 * window leads into a pause that keeps network transfers going until it shows again or the game
 * quits.
 */
#include "engine/RunLoop.h"

#include "engine/Engine.h"
#include "engine/FramePacer.h"
#include "engine/audio/Audio.h"
#include "engine/input/WindowEvents.h"
#include "engine/net/Http.h"
#include "engine/render/window/Window.h"

namespace brisquel {

void PauseWhile(const std::function<bool()>& isHidden) {
  Audio::SetSuspended(true);
  while (isHidden() && !Engine::IsQuitting()) Http::CarryOn(kHiddenNap);
  Audio::SetSuspended(false);
}

void PauseWhileHidden(const Window& window) {
  PauseWhile([&window] {
    PollWindowEvents(window);
    return window.IsHidden();
  });
}

void RunLoop(Engine& engine, Window& window) {
  FramePacer pacer;
  while (!Engine::IsQuitting()) {
    const float seconds = pacer.WaitForFrame();
    PollWindowEvents(window);
    if (window.IsHidden()) {
      PauseWhileHidden(window);
      // A fresh pacer is due now, so the time spent hidden does not count as delay and swell the
      // next step.
      pacer = {};
      // Goes back to the loop's condition, because quitting also ends the pause.
      continue;
    }
    engine.Step(seconds);
    window.Draw();
    window.Present();
  }
}

}  // namespace brisquel
