/*
 * Turns touches and wheel turns into calls on controls. Dispatch follows one finger: Begin presses
 * what it came down on, Follow passes on its moves, and lifting it releases the control before
 * clicking it. Once the finger has travelled far enough, an enclosing control can take the press
 * over, as a list does from a button inside it.
 */
#include "engine/ui/Pointer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawOrder.h"

namespace brisquel {
namespace {

// In world units. A finger that travels less is still tapping.
constexpr float kDragThreshold = 0.22f;

Handle<Control> Around(const Control& control) {
  const Handle<Node> parent = control.GetNode()->Parent();
  return parent ? parent->FindAbove<Control>() : Handle<Control>();
}

}  // namespace

Handle<Control> Pointer::ControlAt(Vec2 worldPoint) {
  const Handle<Graphic> graphic = DrawOrder::TopmostAt(worldPoint);
  return graphic ? graphic->GetNode()->FindAbove<Control>() : Handle<Control>();
}

void Pointer::Dispatch() {
  // A control that stopped responding while held gets its release here, and no click. The finger
  // is still followed, so a control around it can yet take the drag.
  if (_pressed && !_pressed->Responds()) Release();
  for (const Touch& touch : Input::Touches()) {
    if (_finger == touch.finger) {
      Guarded([&] { Follow(touch); });
    } else if (!_finger && touch.phase == TouchPhase::Began) {
      Guarded([&] { Begin(touch); });
    }
  }
  for (const WheelTurn& turn : Input::WheelTurns()) Guarded([&] { Turn(turn); });
}

void Pointer::Begin(const Touch& touch) {
  _touched = ControlAt(touch.position);
  // A finger that rests on the playfield must not keep another from the buttons.
  if (!_touched) return;
  // Set even when the control does not respond, which is how that control swallows the tap.
  _finger = touch.finger;
  _origin = touch.position;
  if (_touched->Responds()) Press(_touched, touch.position);
}

void Pointer::Follow(const Touch& touch) {
  // Forgotten before any handler runs, so that a touch later in the same frame can begin anew.
  if (touch.IsOver()) _finger.reset();
  if (touch.phase == TouchPhase::Canceled) return Release();

  OfferDrag(touch.position);
  if (_pressed) Guarded([&] { _pressed->HandleMove(touch.position); });
  if (!touch.IsOver() || !_pressed) return;

  // Judged before the release, which empties _pressed. The control is asked again afterwards,
  // because its release handler may have disabled it.
  const Handle<Control> clicked = IsOnPressed(touch.position) ? _pressed : Handle<Control>();
  Release();
  if (clicked && clicked->Responds()) clicked->HandleClick();
}

void Pointer::OfferDrag(Vec2 point) {
  if (Length(point - _origin) < kDragThreshold) return;
  Handle<Control> taker = _touched;
  while (taker && !(taker->Responds() && taker->TakesDrag(point - _origin))) taker = Around(*taker);
  if (!taker) return;

  // The drag is settled once: with nothing touched, later moves find no taker.
  _touched = {};
  if (taker == _pressed) return;
  Release();
  // Pressed where the finger came down, so the travel made so far counts in the move that follows.
  Press(taker, _origin);
}

void Pointer::Press(const Handle<Control>& control, Vec2 point) {
  _pressed = control;
  control->HandlePress(point);
}

void Pointer::Release() {
  // Emptied before the handler runs, so that no press is released twice.
  if (const auto control = std::exchange(_pressed, {})) Guarded([&] { control->HandleRelease(); });
}

// Judged at full size, or a button pressed at its rim would shrink away from under the finger.
bool Pointer::IsOnPressed(Vec2 point) const {
  float& squash = _pressed->GetNode()->GetPose().squash;
  const float held = std::exchange(squash, 1);
  const bool isOn = ControlAt(point) == _pressed;
  squash = held;
  return isOn;
}

void Pointer::Turn(const WheelTurn& turn) {
  Handle<Control> control = ControlAt(turn.position);
  while (control && !(control->Responds() && control->HandleWheel(turn.notches))) control = Around(*control);
}

}  // namespace brisquel
