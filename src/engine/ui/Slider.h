#pragma once

#include <string>

#include "engine/scene/BoundCall.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace brisquel {

// A value from 0 to 1, dragged from left to right.
class Slider final : public Control {
 public:
  float Value() const { return _value; }
  void SetValue(float value);
  // Fired with the value, whether the player or code changed it.
  Event<float>& Changed() { return _changed; }

 private:
  void Configure(const Props& props) override;
  void Awake() override { ShowValue(); }

  void HandlePress(Vec2 point) override { HandleMove(point); }
  void HandleMove(Vec2 point) override;
  bool TakesDrag(Vec2) const override { return true; }

  void ShowValue() const;

  float _value = 0;
  std::string _fillPath;
  std::string _knobPath;
  BoundCall _call;
  Event<float> _changed;
};

}  // namespace brisquel
