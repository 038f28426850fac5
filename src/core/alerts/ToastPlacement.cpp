#include "core/alerts/ToastPlacement.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace brisquel {
namespace {

// Heights in canvas units. Places are tried from the top of the screen down to the bottom bar; the one under the
// header is kept when every place would hide a control.
constexpr float kAtTheTop = 830;
constexpr float kUnderTheHeader = 620;
constexpr float kAboveTheBottomBar = -600;
constexpr float kStep = 30;

// The control that takes a tap on the node, if the node belongs to one.
Handle<Node> ControlOf(Node& node) {
  if (const Handle<Button> button = node.FindAbove<Button>())
    return button->IsInteractable() ? button->GetNode() : nullptr;
  if (const Handle<TextField> field = node.FindAbove<TextField>()) return field->GetNode();
  return nullptr;
}

// The boxes of the buttons and fields that a tap at their middle would reach now, in world units.
std::vector<Rect> ReachableControls() {
  std::vector<Handle<Node>> controls;
  for (const DrawOrder::Entry& entry : DrawOrder::List()) {
    const Handle<Node> control = ControlOf(*entry.graphic->GetNode());
    if (control && std::find(controls.begin(), controls.end(), control) == controls.end()) controls.push_back(control);
  }
  std::vector<Rect> boxes;
  for (const Handle<Node>& control : controls) {
    const Rect box = BoundsOf(control->Box(), control->ToWorld());
    const Handle<Graphic> topmost = DrawOrder::TopmostAt(box.Centre());
    if (topmost && ControlOf(*topmost->GetNode()) == control) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

void ToastPlacement::Update() {
  if (std::exchange(_placed, true)) return;
  Node& toast = *GetNode();
  const Node& band = *Child("Band");
  const std::vector<Rect> controls = ReachableControls();
  const Affine alertToWorld = toast.Parent()->ToWorld();
  const auto hidesNone = [&](float y) {
    const Affine toastToWorld = alertToWorld * Affine::From({0, y}, 0, toast.Scale());
    const Rect place = BoundsOf(band.Box(), toastToWorld * band.ToParent());
    return std::none_of(controls.begin(), controls.end(), [&](const Rect& control) {
      return HasArea(Overlap(control, place)) && !Encloses(control, place);
    });
  };
  for (float y = kAtTheTop; y >= kAboveTheBottomBar; y -= kStep) {
    if (!hidesNone(y)) continue;
    toast.SetPosition({0, y});
    return;
  }
  toast.SetPosition({0, kUnderTheHeader});
}

}  // namespace brisquel
