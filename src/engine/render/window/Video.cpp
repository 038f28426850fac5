#include "engine/render/window/Video.h"

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Time.h"

namespace brisquel {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

bool StartOffscreen() {
  // Nobody reads its events, so a signal must still end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Left to itself, SDL would settle for a driver that shows nothing. The player's SDL_VIDEODRIVER still wins.
bool StartOnDisplay() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  // The click that brings the window to the front is a tap too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

void Video::Start(bool offscreen) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (offscreen && !StartOffscreen()) throw Error("cannot draw offscreen: {}", SDL_GetError());
  if (!offscreen && !StartOnDisplay()) throw Error("there is no display to open a window on ({})", SDL_GetError());
  // Held for good: graphics drivers leak each time that they are unloaded.
  SDL_GL_LoadLibrary(nullptr);
}

Vec2 Video::FittedSize() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kCanvasSize / 2.0f;
  return kCanvasSize * kShareOfDisplay * std::min(room.w / kCanvasSize.x, room.h / kCanvasSize.y);
}

bool Video::KeepsUp() {
  SDL_DisplayMode mode;
  // 59.94 Hz may be reported as 59.
  return SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= kFramesPerSecond - 1;
}

}  // namespace brisquel
