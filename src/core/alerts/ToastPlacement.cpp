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
// header is kept when every place would hide a control. The lowest place stands just clear of the round buttons at
// the bottom of a screen, whose tops are at -802, so that a screen full of cards above them still has the floor or
// the bar under its cards to take a toast.
constexpr float kAtTheTop = 830;
constexpr float kUnderTheHeader = 620;
constexpr float kAboveTheBottomBar = -700;
constexpr float kStep = 10;
constexpr int kFramesBetweenLooks = 15;
// A list of cards leaves gaps narrower than a toast: there the toast is drawn smaller, as a note that fits the gap
// between two cards or between the header and a card, before it would hide anything.
constexpr float kFullSize = 1;
constexpr float kCompactSize = 0.75f;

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

// A height for the toast and the size that it is drawn at.
struct Place {
  float y;
  float size;
};

}  // namespace

void ToastPlacement::Update() {
  // A look walks over the whole screen, so a placed toast looks again only now and then, in case the screen under it
  // has moved.
  if (_placed && ++_framesSinceLook < kFramesBetweenLooks) return;
  _framesSinceLook = 0;
  Look();
}

// The highest place that hides nothing, at the full size or else at the compact one. Where there is none, the place
// at the full size that hides no control and the least of the titles and faces.
void ToastPlacement::Look() {
  Node& toast = *GetNode();
  Node& note = *Child("Note");
  const Node& band = *note.Child("Band");
  const std::vector<Rect> controls = ReachableControls();
  const std::vector<Rect> titles = TitlesInSight();
  const Affine alertToWorld = toast.Parent()->ToWorld();
  // At the size that it would be drawn at, whatever its spring.
  const auto placeAt = [&](Place place) {
    return BoundsOf(band.Box(), alertToWorld * Affine::From({0, place.y}, 0, Vec2{1, 1}) *
                                    Affine::From({0, 0}, 0, Vec2{place.size, place.size}) * band.ToParent());
  };
  // A control that holds the whole band is a backdrop, not a thing that the band would hide; a face may be as large.
  const auto hidesAControl = [&](Place place) {
    const Rect box = placeAt(place);
    return std::ranges::any_of(
        controls, [&](const Rect& control) { return HasArea(Overlap(control, box)) && !Encloses(control, box); });
  };
  const auto titleHidden = [&](Place place) {
    const Rect box = placeAt(place);
    float area = 0;
    for (const Rect& title : titles) {
      const Rect hidden = Overlap(title, box);
      if (HasArea(hidden)) area += hidden.Size().x * hidden.Size().y;
    }
    return area;
  };
  const auto hidesNothing = [&](Place place) { return !hidesAControl(place) && titleHidden(place) == 0; };
  const auto moveTo = [&](Place place) {
    toast.SetPosition({0, place.y});
    note.SetScale(place.size);
    _placed = true;
  };

  const Place current{toast.Position().y, note.Scale().x};
  if (_placed && hidesNothing(current)) return;
  for (const float size : {kFullSize, kCompactSize}) {
    for (float y = kAtTheTop; y >= kAboveTheBottomBar; y -= kStep) {
      if (hidesNothing({y, size})) return moveTo({y, size});
    }
  }
  std::optional<std::pair<float, float>> best;
  for (float y = kAtTheTop; y >= kAboveTheBottomBar; y -= kStep) {
    if (hidesAControl({y, kFullSize})) continue;
    const float hidden = titleHidden({y, kFullSize});
    if (!best || hidden < best->second) best = {y, hidden};
  }
  // A placed toast moves only to a better place than its own.
  const bool better = !_placed || hidesAControl(current) || (best && best->second < titleHidden(current));
  if (better) moveTo({best ? best->first : kUnderTheHeader, kFullSize});
  _placed = true;
}

}  // namespace brisquel
