#include "core/alerts/ToastPlacement.h"

#include <algorithm>
#include <optional>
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
constexpr int kFramesBetweenLooks = 15;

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

// The boxes of the marked titles and faces that are in sight at their middle, in world units.
std::vector<Rect> TitlesInSight() {
  std::vector<Handle<ToastKeepsClear>> marks;
  for (const DrawOrder::Entry& entry : DrawOrder::List()) {
    const Handle<ToastKeepsClear> mark = entry.graphic->GetNode()->FindAbove<ToastKeepsClear>();
    if (mark && std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
  }
  std::vector<Rect> boxes;
  for (const Handle<ToastKeepsClear>& mark : marks) {
    const Handle<Node> node = mark->GetNode();
    const Rect box = BoundsOf(node->Box(), node->ToWorld());
    const Handle<Graphic> graphic = node->TryGet<Graphic>();
    if (graphic && !DrawOrder::IsCoveredAt(*graphic, box.Centre())) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

void ToastPlacement::Update() {
  // A look walks over the whole screen, so a placed toast looks again only now and then, in case the screen under it
  // has moved.
  if (_placed && ++_framesSinceLook < kFramesBetweenLooks) return;
  _framesSinceLook = 0;
  Look();
}

// The highest place that hides no control, and of those the one that hides the least of the titles and faces.
void ToastPlacement::Look() {
  Node& toast = *GetNode();
  const Node& band = *Child("Band");
  const std::vector<Rect> controls = ReachableControls();
  const std::vector<Rect> titles = TitlesInSight();
  const Affine alertToWorld = toast.Parent()->ToWorld();
  // At its full size, whatever its spring.
  const auto placeAt = [&](float y) {
    return BoundsOf(band.Box(), alertToWorld * Affine::From({0, y}, 0, Vec2{1, 1}) * band.ToParent());
  };
  // A control that holds the whole band is a backdrop, not a thing that the band would hide; a face may be as large.
  const auto hidesAControl = [&](const Rect& place) {
    return std::ranges::any_of(controls,
                               [&](const Rect& box) { return HasArea(Overlap(box, place)) && !Encloses(box, place); });
  };
  const auto titleHidden = [&](const Rect& place) {
    float area = 0;
    for (const Rect& box : titles) {
      const Rect hidden = Overlap(box, place);
      if (HasArea(hidden)) area += hidden.Size().x * hidden.Size().y;
    }
    return area;
  };

  const Rect current = placeAt(toast.Position().y);
  if (_placed && !hidesAControl(current) && titleHidden(current) == 0) return;
  std::optional<std::pair<float, float>> best;
  for (float y = kAtTheTop; y >= kAboveTheBottomBar; y -= kStep) {
    const Rect place = placeAt(y);
    if (hidesAControl(place)) continue;
    const float hidden = titleHidden(place);
    if (!best || hidden < best->second) best = {y, hidden};
  }
  // A placed toast moves only to a better place than its own.
  const bool better = !_placed || hidesAControl(current) || (best && best->second < titleHidden(current));
  if (better) toast.SetPosition({0, best ? best->first : kUnderTheHeader});
  _placed = true;
}

}  // namespace brisquel
