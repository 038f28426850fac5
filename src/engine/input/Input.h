#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace brisquel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen, or the mouse with its button down. Positions are in world units.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

struct WheelTurn {
  Vec2 position{};
  // Positive is away from the player, which scrolls up.
  float notches = 0;
};

enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

struct Keystroke {
  Key key = Key::Text;
  // UTF-8, for Key::Text.
  std::string text;
};

// What the player does. It stands still within a frame.
class Input {
 public:
  static constexpr int kMouseFinger = 0;

  // Oldest first. A touch pressed and released within one frame begins in one frame and ends in the next.
  static int TouchCount();
  // Throws when there is no such touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static const std::vector<WheelTurn>& WheelTurns();
  static const std::vector<Keystroke>& Keystrokes();

  // The window and the driver feed these; they show from the next frame. A finger that is not down cannot move.
  static void Press(int finger, Vec2 position);
  static void Move(int finger, Vec2 position);
  static void Release(int finger, Vec2 position);
  // Ends every touch without a click, as when the window loses the focus.
  static void CancelTouches();
  static void TurnWheel(Vec2 position, float notches);
  static void Type(std::string text);
  static void PressKey(Key key);

  static void BeginFrame();
};

}  // namespace brisquel
