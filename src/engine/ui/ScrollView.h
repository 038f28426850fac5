#pragma once

#include <string>

#include "engine/scene/BoundCall.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollMotion.h"

namespace brisquel {

// Slides its content within the box of the content's parent, which it masks. It owns the content's place on that axis.
class ScrollView final : public Control {
 public:
  Handle<Node> Content() const;

  // Vertically 1 is the top and 0 the bottom; horizontally 0 is the left. It leaves that range at a stretched end.
  float NormalisedPosition() const;
  void SetNormalisedPosition(float position);
  // Brings a node of the content as near to the middle as it can come.
  void ScrollTo(const Handle<Node>& node);
  bool IsHorizontal() const { return _horizontal; }
  // Fired with the normalised position, whether the player or code changed it.
  Event<float>& Changed() { return _changed; }

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void LateUpdate() override;

  void HandlePress(Vec2 point) override;
  void HandleMove(Vec2 point) override;
  void HandleRelease() override { _motion.LetGo(); }
  bool TakesDrag(Vec2 travel) const override;
  bool HandleWheel(float notches) override;

  int Axis() const { return _horizontal ? 0 : 1; }
  // Where a point lies along the axis, growing as a finger scrolls on.
  float Along(Vec2 worldPoint) const;
  void Measure();
  void Apply();
  void PlaceThumb(Node& thumb) const;
  void FadeEdges(Node& window) const;

  std::string _contentPath;
  std::string _thumbPath;
  bool _horizontal = false;
  float _fade = 0;
  BoundCall _call;
  Event<float> _changed;

  ScrollMotion _motion;
  float _reported = 0;
  float _grabbedAlong = 0;
  // How far the list moves for each unit of the finger: backwards and faster by the thumb.
  float _gain = 1;
};

}  // namespace brisquel
