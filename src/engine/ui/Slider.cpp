/*
 * Keeps a value from 0 to 1 and shows it by a fill, a knob or both. Touches go through SetValue,
 * which redraws and reports only a real change.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Image.h"

namespace brisquel {

void Slider::Configure(const Props& props) {
  Control::Configure(props);
  _value = Clamp01(props.Float("value"));
  _fillPath = props.String("fill");
  _knobPath = props.String("knob");
  _call = BoundCall(props);
}

void Slider::SetValue(float value) {
  // Compared after clamping, so dragging on beyond an end reports nothing more.
  if (std::exchange(_value, Clamp01(value)) == Clamp01(value)) return;
  ShowValue();
  Guarded([this] { _call.Invoke(*GetNode()); });
  _changed.Fire(_value);
}

// The knob's middle runs from end to end of its parent's box.
void Slider::HandleMove(Vec2 point) {
  const Handle<Node> track = _knobPath.empty() ? GetNode() : Child(_knobPath)->Parent();
  // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75.
  SetValue((track->ToWorld().Inverse().Point(point).x - track->Box().min.x) / track->Size().x);
}

void Slider::ShowValue() const {
  if (!_fillPath.empty()) Child<Image>(_fillPath)->SetFillAmount(_value);
  if (_knobPath.empty()) return;
  const Handle<Node> knob = Child(_knobPath);
  const Rect track = knob->Parent()->Box();
  knob->SetPosition({Lerp(track.min.x, track.max.x, _value), knob->Position().y});
}

}  // namespace brisquel
