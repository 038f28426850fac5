/*
 * Translates SDL's events into calls on Input, and a request to quit into Engine::Quit. Each poll
 * empties SDL's queue. Positions go from the event's own units to pixels and then to world units,
 * while finger numbers last between polls in a shared table.
 */
#include "engine/input/WindowEvents.h"

#include <SDL_events.h>

#include "engine/Engine.h"
#include "engine/base/Shared.h"
#include "engine/input/Input.h"
#include "engine/render/window/Window.h"

namespace brisquel {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

// Gives the fingers that are down the lowest free numbers after the mouse's.
class FingerNumbers {
 public:
  // The slot's index makes the number. If two fingers hold 1 and 2 and the first lifts, the second
  // keeps 2 and the next finger down gets 1.
  int Of(const SDL_TouchFingerEvent& event) {
    const std::optional id = std::pair(event.touchId, event.fingerId);
    auto slot = std::ranges::find(_down, id);
    if (slot == _down.end()) slot = std::ranges::find_if(_down, std::logical_not());
    // Growing the vector may move it, so the iterator must be taken anew from emplace.
    if (slot == _down.end()) slot = _down.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : id;
    // A release empties its slot but does not erase it, so it still gets the number of its press.
    return Input::kMouseFinger + 1 + static_cast<int>(slot - _down.begin());
  }

 private:
  std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> _down;
};

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window) {
  const auto feed = event.type == SDL_FINGERDOWN ? Input::Press
                    : event.type == SDL_FINGERUP ? Input::Release
                                                 : Input::Move;
  // SDL gives finger positions as fractions of the window, so the pixel size turns them into
  // pixels.
  feed(Shared<FingerNumbers>().Of(event), window.PixelToWorld(Vec2{event.x, event.y} * window.PixelSize()));
}

void FeedKey(SDL_Keycode pressed) {
  // A key outside the table feeds nothing; typed characters come as SDL_TEXTINPUT instead.
  for (const auto& [code, key] : kKeys) {
    if (code == pressed) Input::PressKey(key);
  }
}

void Feed(const SDL_Event& event, const Window& window) {
  const auto mouseAt = [&](int x, int y) {
    // The mouse is measured in points, which may be larger than pixels, and the half aims at the
    // point's centre. With 100 points over 200 pixels, x = 10 becomes 10.5 / 100 * 200 = 21.
    return window.PixelToWorld((Vec2(x, y) + 0.5f) / window.PointSize() * window.PixelSize());
  };
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Quit();
    case SDL_WINDOWEVENT:
      // The button may be let go where this window does not hear of it, which would leave the
      // touch held down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || window.IsHidden()) Input::CancelTouches();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.button.state == SDL_PRESSED ? Input::Press : Input::Release)(
          Input::kMouseFinger, mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Sent with the button up as well, since Input ignores moves of a finger that is not down.
      return Input::Move(Input::kMouseFinger, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::TurnWheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger, window);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
    case SDL_KEYDOWN:
      return FeedKey(event.key.keysym.sym);
  }
}

}  // namespace

void PollWindowEvents(const Window& window) {
  for (SDL_Event event; SDL_PollEvent(&event);) Feed(event, window);
}

}  // namespace brisquel
