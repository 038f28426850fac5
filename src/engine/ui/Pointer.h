#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace brisquel {

// Hands the touches to the controls, one finger at a time.
class Pointer {
 public:
  // The control that a tap there would reach, whether it responds or not. Empty when there is none.
  static Handle<Control> ControlAt(Vec2 worldPoint);

  void Dispatch();

 private:
  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void OfferDrag(Vec2 point);
  void Press(const Handle<Control>& control, Vec2 point);
  void Release();
  bool IsOnPressed(Vec2 point) const;
  static void Turn(const WheelTurn& turn);

  std::optional<int> _finger;
  Vec2 _origin{};
  // Where the finger came down, until something takes its drag.
  Handle<Control> _touched;
  Handle<Control> _pressed;
};

}  // namespace brisquel
