#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// What the pointer works. A tap goes to the nearest one at or above the topmost graphic. Points are in world units.
class Control : public Component {
 public:
  // One that is not interactable, or not enabled, does nothing but still swallows the tap.
  bool IsInteractable() const { return _interactable; }
  virtual void SetInteractable(bool interactable) { _interactable = interactable; }
  bool Responds() const { return _interactable && IsRunning(); }

 protected:
  // interactable="false"
  void Configure(const Props& props) override;
  Vec2 ToLocal(Vec2 worldPoint) const { return GetNode()->ToWorld().Inverse().Point(worldPoint); }

  // Every press is followed by a release, even when it was cancelled, unless the control is destroyed first.
  virtual void HandlePress(Vec2) {}
  virtual void HandleMove(Vec2) {}
  virtual void HandleRelease() {}
  // After the release, when the finger was lifted on the control.
  virtual void HandleClick() {}

  // A drag or a turn of the wheel goes to the nearest control that takes it.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual bool HandleWheel(float /*notches*/) { return false; }

 private:
  friend class Pointer;

  bool _interactable = true;
};

}  // namespace brisquel
