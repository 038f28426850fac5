/*
 * Gathers input as it comes and shows it to the game frame by frame. The feeding calls touch only
 * the queued half of the shared state, and BeginFrame carries it over to the half that the readers
 * see. Touch changes that come too soon for their finger go back into the queue.
 */
#include "engine/input/Input.h"

#include "engine/base/Error.h"
#include "engine/base/Shared.h"

namespace brisquel {
namespace {

struct Happenings {
  std::vector<Touch> touches;
  std::vector<WheelTurn> wheelTurns;
  std::vector<Keystroke> keystrokes;
};

struct InputState {
  Happenings now;
  Happenings queued;
};

Happenings& Queued() {
  return Shared<InputState>().queued;
}

// False when the change must wait, since a touch spends a whole frame beginning and another ending.
bool Apply(const Touch& change, std::vector<Touch>& touches) {
  const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
  if (touch == touches.end()) {
    // Without a press there is nothing to change, so a move or release of a finger that is not
    // down is used up without effect.
    if (change.phase == TouchPhase::Began) touches.push_back(change);
    return true;
  }
  // After a press and release in one frame, the release is refused here and queued. The next
  // BeginFrame makes the touch Stationary, and the release then applies.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  *touch = change;
  return true;
}

}  // namespace

int Input::TouchCount() {
  return static_cast<int>(Touches().size());
}
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) throw Error("there is no touch {}", index);
  return Touches()[index];
}
const std::vector<Touch>& Input::Touches() {
  return Shared<InputState>().now.touches;
}
const std::vector<WheelTurn>& Input::WheelTurns() {
  return Shared<InputState>().now.wheelTurns;
}
const std::vector<Keystroke>& Input::Keystrokes() {
  return Shared<InputState>().now.keystrokes;
}

void Input::Press(int finger, Vec2 position) {
  Queued().touches.push_back({finger, TouchPhase::Began, position});
}
void Input::Move(int finger, Vec2 position) {
  Queued().touches.push_back({finger, TouchPhase::Moved, position});
}
void Input::Release(int finger, Vec2 position) {
  Queued().touches.push_back({finger, TouchPhase::Ended, position});
}
void Input::CancelTouches() {
  // Drops the changes still waiting, so a press not yet shown does not begin. The touches on show
  // are cancelled in the next frame; one already over is erased before its cancel is applied,
  // which then does nothing.
  Queued().touches.clear();
  for (const Touch& touch : Touches()) Queued().touches.push_back({touch.finger, TouchPhase::Canceled, touch.position});
}
void Input::TurnWheel(Vec2 position, float notches) {
  Queued().wheelTurns.push_back({position, notches});
}
void Input::Type(std::string text) {
  Queued().keystrokes.push_back({Key::Text, std::move(text)});
}
void Input::PressKey(Key key) {
  Queued().keystrokes.push_back({key});
}

void Input::BeginFrame() {
  auto& [now, queued] = Shared<InputState>();
  now.wheelTurns = std::exchange(queued.wheelTurns, {});
  now.keystrokes = std::exchange(queued.keystrokes, {});

  // Finished touches have had their frame on show. They must go before the changes are applied, so
  // that the same finger can press again.
  std::erase_if(now.touches, [](const Touch& touch) { return touch.IsOver(); });
  // Also takes Began off last frame's presses, without which Apply would refuse their changes
  // forever.
  for (Touch& touch : now.touches) touch.phase = TouchPhase::Stationary;
  // The queue is emptied first, because the loop refills it with the refused changes, in their old
  // order.
  for (const Touch& change : std::exchange(queued.touches, {})) {
    if (!Apply(change, now.touches)) queued.touches.push_back(change);
  }
}

}  // namespace brisquel
