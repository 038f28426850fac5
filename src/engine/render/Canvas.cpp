/*
 * Gives a canvas node its default size and rescales it as it becomes outermost or nested. The
 * check runs on waking and in each late update.
 */
#include "engine/render/Canvas.h"

#include "engine/assets/Props.h"

namespace brisquel {

void Canvas::Configure(const Props& props) {
  _outside = props.Flag("outside");
  DefaultSize();
}

void Canvas::Awake() {
  DefaultSize();
  MatchParentUnits();
}

// The node may have been moved into or out of another canvas.
void Canvas::LateUpdate() {
  MatchParentUnits();
}

void Canvas::DefaultSize() {
  if (GetNode()->Size() == Vec2{}) GetNode()->SetSize(kCanvasSize);
}

void Canvas::MatchParentUnits() {
  Node& node = *GetNode();
  const bool outermost = !node.Parent() || !node.Parent()->FindAbove<Canvas>();
  // The scale is changed only when the state flips; otherwise it would shrink or grow with each
  // frame.
  if (std::exchange(_outermost, outermost) == outermost) return;
  node.SetScale(outermost ? node.Scale() / kCanvasUnitsPerWorldUnit : node.Scale() * kCanvasUnitsPerWorldUnit);
  if (outermost && !node.Order()) node.SetOrder(kDefaultOrder);
}

}  // namespace brisquel
