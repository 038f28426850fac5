#include "engine/ui/ScrollMotion.h"

#include "engine/base/Math.h"

namespace brisquel {
namespace {

// The farthest that a list can be pulled beyond an end.
constexpr float kStretch = 260;
// Rates per second at which things fade.
constexpr float kGlideFriction = 3.5f;
constexpr float kEdgeFriction = 35;
constexpr float kEdgeReturn = 13;
constexpr float kSpeedMemory = 25;
constexpr float kStillSpeed = 5;
constexpr float kStillDistance = 0.1f;

float Remaining(float rate, float seconds) {
  return std::exp(-rate * seconds);
}

}  // namespace

void ScrollMotion::SetRange(float range) {
  range = std::max(range, 0.0f);
  // A list that was shortened does not spring back from where its old end was.
  if (range < _range && !_held) _distance = std::min(_distance, range);
  _range = range;
}

void ScrollMotion::JumpTo(float distance) {
  _grabbedAt += distance - _distance;
  _distance = distance;
  _speed = 0;
}

// The glide ends where it is meant to, or at the list's end.
void ScrollMotion::GlideBy(float distance) {
  const float goal = std::clamp(_distance + _speed / kGlideFriction + distance, 0.0f, _range);
  _speed = (goal - _distance) * kGlideFriction;
}

void ScrollMotion::Grab() {
  _held = true;
  _speed = 0;
  _grabbedAt = _distance;
}

void ScrollMotion::DragBy(float travelSinceGrab, float seconds) {
  const float pulled = _grabbedAt + travelSinceGrab;
  const float beyond = Overshoot(pulled) - Overshoot(_grabbedAt);
  const float lost = Overshoot(pulled) * beyond > 0 ? beyond * std::abs(beyond) / (kStretch + std::abs(beyond)) : 0;
  const float before = std::exchange(_distance, pulled - lost);
  if (seconds > 0) _speed = Lerp((_distance - before) / seconds, _speed, Remaining(kSpeedMemory, seconds));
}

void ScrollMotion::Advance(float seconds) {
  if (_held) return;
  const float friction = Overshoot(_distance) == 0 ? kGlideFriction : kEdgeFriction;
  const float slower = _speed * Remaining(friction, seconds);
  _distance += (_speed - slower) / friction;
  _speed = std::abs(slower) < kStillSpeed ? 0 : slower;

  const float beyond = std::clamp(Overshoot(_distance), -kStretch, kStretch) * Remaining(kEdgeReturn, seconds);
  _distance = std::clamp(_distance, 0.0f, _range) + (std::abs(beyond) < kStillDistance ? 0 : beyond);
}

float ScrollMotion::Overshoot(float distance) const {
  return distance - std::clamp(distance, 0.0f, _range);
}

}  // namespace brisquel
