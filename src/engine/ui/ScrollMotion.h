#pragma once

namespace brisquel {

// How a list moves under a finger and after it, along one axis. Distances are in canvas units from the list's start.
class ScrollMotion {
 public:
  float Distance() const { return _distance; }
  float Range() const { return _range; }
  void SetRange(float range);

  void JumpTo(float distance);
  void GlideBy(float distance);
  void Grab();
  // Beyond an end the list follows ever less. Call it once a frame while held.
  void DragBy(float travelSinceGrab, float seconds);
  void LetGo() { _held = false; }
  void Advance(float seconds);

 private:
  float Overshoot(float distance) const;

  float _distance = 0;
  float _range = 0;
  float _speed = 0;
  float _grabbedAt = 0;
  bool _held = false;
};

}  // namespace brisquel
