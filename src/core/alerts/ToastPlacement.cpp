#include "core/alerts/ToastPlacement.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/Placement.h"
#include "engine/render/text/Text.h"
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

// What hiding a title, a face, a timer or an amount of the status bar costs, against a plain text's 1.
constexpr float kKeptInSight = 10;
// Under the kit's cover a screen still reads, dimmed; under a deep cover it does not.
constexpr float kLegible = 0.2f;

// Every text that has letters, and the graphic of each node that wears the mark.
bool Reads(Graphic& graphic) {
  const auto* text = dynamic_cast<const Text*>(&graphic);
  return (text && text->VisibleLetters() > 0) || graphic.GetNode()->TryGet<ToastKeepsClear>();
}

// What is drawn over a thing that reads, and the things that read: the graphics that take taps, and those that read.
// The rest can neither hide a thing nor be one, and leaving them out keeps a look quick.
std::vector<DrawOrder::Entry> Drawn(const Node& toast) {
  std::vector<DrawOrder::Entry> drawn;
  for (const DrawOrder::Entry& entry : DrawOrder::List()) {
    if (entry.graphic->GetNode()->IsWithin(toast)) continue;
    if (Reads(*entry.graphic) || entry.graphic->TakesTaps()) drawn.push_back(entry);
  }
  return drawn;
}

}  // namespace

std::vector<ToastPlacement::Readable> ToastPlacement::ReadablesInSight(const Node& toast) {
  const std::vector<DrawOrder::Entry> drawn = Drawn(toast);
  std::vector<Readable> readables;
  for (const DrawOrder::Entry& entry : drawn) {
    Graphic& graphic = *entry.graphic;
    Node& node = *graphic.GetNode();
    const bool seen = graphic.GetColor().a * entry.placement.alpha > 0;
    if (!Reads(graphic) || !seen) continue;
    // A text is where its letters are, which may be a small part of its box.
    const auto* text = dynamic_cast<const Text*>(&graphic);
    const Rect whole = BoundsOf(text ? text->LetterBounds() : node.Box(), entry.placement.toWorld);
    const Rect box = Overlap(whole, entry.placement.clip);
    if (!HasArea(box)) continue;
    // Of all of it, so that a ribbon mostly scrolled away shows little.
    const float showing = DrawOrder::ShowingIn(drawn, graphic, whole);
    if (showing < kLegible) continue;
    const Vec2 quarter = whole.Size() / 4.0f;
    const Rect middle = Overlap({whole.min + quarter, whole.max - quarter}, box);
    const bool kept = static_cast<bool>(node.TryGet<ToastKeepsClear>());
    readables.push_back({&node, box, text ? box : middle, Area(whole), showing, !text, kept});
  }
  return readables;
}

namespace {

// Where the toast stands and the size that it is drawn at.
struct Place {
  Vec2 at;
  float size;
};

// Beside the middle, in canvas units, tried after it: a toast may stand to one side of a face or a title, as far as
// keeps a toast of 620 within the narrowest screen of 1080.
constexpr float kAsides[] = {0, -115, 115, -230, 230};

// The places at a size, from the top down, and the middle before the sides at each height.
std::vector<Place> PlacesAt(float size) {
  std::vector<Place> places;
  for (float y = kAtTheTop; y >= kAboveTheBottomBar; y -= kStep) {
    for (const float x : kAsides) places.push_back({{x, y}, size});
  }
  return places;
}

}  // namespace

void ToastPlacement::Update() {
  // A look walks over the whole screen, so a placed toast looks again only now and then, in case the screen under it
  // has moved.
  if (_placed && ++_framesSinceLook < kFramesBetweenLooks) return;
  _framesSinceLook = 0;
  Look();
}

// The highest place that hides nothing, at the full size or else at the compact one. Where there is none, the place
// at the full size that hides no control and the least of what a player reads.
void ToastPlacement::Look() {
  Node& toast = *GetNode();
  Node& note = *Child("Note");
  const Node& band = *note.Child("Band");
  const std::vector<Rect> controls = ReachableControls();
  const std::vector<Readable> readables = ReadablesInSight(toast);
  const Affine alertToWorld = toast.Parent()->ToWorld();
  // At the size that it would be drawn at, whatever its spring.
  const auto placeAt = [&](Place place) {
    return BoundsOf(band.Box(), alertToWorld * Affine::From(place.at, 0, Vec2{1, 1}) *
                                    Affine::From({0, 0}, 0, Vec2{place.size, place.size}) * band.ToParent());
  };
  // A control that holds the whole band is a backdrop, not a thing that the band would hide; a face may be as large.
  const auto hidesAControl = [&](Place place) {
    const Rect box = placeAt(place);
    return std::ranges::any_of(
        controls, [&](const Rect& control) { return HasArea(Overlap(control, box)) && !Encloses(control, box); });
  };
  // What it would hide, each thing by how much of it shows now, and a marked one ten times over. A text is lost whole
  // wherever it is touched, for a word cut in half does not read, and so is a picture whose middle is hidden, as a
  // face's eyes are. By its rim, a picture loses only the share of all of it that would be hidden, so the tail of a
  // ribbon that is mostly scrolled away costs little.
  const auto hidden = [&](Place place) {
    const Rect box = placeAt(place);
    float cost = 0;
    for (const Readable& readable : readables) {
      const float share = Area(Overlap(readable.box, box)) / readable.wholeArea;
      if (share == 0) continue;
      const bool whole = !readable.picture || HasArea(Overlap(readable.middle, box));
      cost += (whole ? 1 : share) * readable.showing * (readable.kept ? kKeptInSight : 1);
    }
    return cost;
  };
  const auto hidesNothing = [&](Place place) { return !hidesAControl(place) && hidden(place) == 0; };
  const auto moveTo = [&](Place place) {
    toast.SetPosition(place.at);
    note.SetScale(place.size);
    _placed = true;
  };

  const Place current{toast.Position(), note.Scale().x};
  if (_placed && hidesNothing(current)) return;
  for (const float size : {kFullSize, kCompactSize}) {
    for (const Place& place : PlacesAt(size)) {
      if (hidesNothing(place)) return moveTo(place);
    }
  }
  std::optional<std::pair<Place, float>> best;
  for (const float size : {kFullSize, kCompactSize}) {
    for (const Place& place : PlacesAt(size)) {
      if (hidesAControl(place)) continue;
      const float cost = hidden(place);
      if (!best || cost < best->second) best = {place, cost};
    }
  }
  // A placed toast moves only to a better place than its own.
  const bool better = !_placed || hidesAControl(current) || (best && best->second < hidden(current));
  if (better) moveTo(best ? best->first : Place{{0, kUnderTheHeader}, kFullSize});
  _placed = true;
}

}  // namespace brisquel
