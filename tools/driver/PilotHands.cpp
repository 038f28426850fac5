/*
 * The half of Pilot that acts: it works out where a node can be tapped and sends presses, moves,
 * wheel turns and text to the input. Callers give and get points in canvas units, but everything
 * below works in world units, so the conversion happens at the public methods. The finger's last
 * place is kept in _finger, so that Release lifts it where it was put down or dragged to. Each
 * gesture steps frames, so any of them can throw for an error raised meanwhile.
 */
#include "driver/Pilot.h"
#include "engine/input/Input.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace brisquel {
namespace {

constexpr int kDragFrames = 12;
// A finger that rests before it lifts leaves a scroll view where it is.
constexpr int kRestFrames = 8;
constexpr float kScrollSettleSeconds = 0.3f;
constexpr int kMostWheelTurns = 200;
// In world units.
constexpr float kNearEnough = 1.5f;
// World units moved between two looks. It tells both that a panel has arrived and that a scroll
// view has reached its end.
constexpr float kStandingStill = 0.1f;
// Tried in turn, as shares of the node's box: a backdrop is usually covered in the middle.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.05f, 0.05f}};

Vec2 ToWorld(Vec2 canvasPoint) {
  return canvasPoint / kCanvasUnitsPerWorldUnit;
}
Vec2 WorldCentre(const Node& node) {
  return node.ToWorld().Point(node.Box().Centre());
}

// Judged by the topmost graphic at the point. If that belongs to a disabled button, nothing is
// reached. A label inside a button counts as reached when the same button is on top; a target that
// is no button needs the topmost graphic to lie within it.
bool Reaches(Node& target, Vec2 point) {
  const Handle<Graphic> topmost = DrawOrder::TopmostAt(point);
  if (!topmost) return false;
  const Handle<Button> button = topmost->GetNode()->FindAbove<Button>();
  if (button && !button->IsInteractable()) return false;
  if (const auto wanted = target.FindAbove<Button>(); wanted && wanted == button) return true;
  return !target.TryGet<Button>() && topmost->GetNode()->IsWithin(target);
}

std::optional<Vec2> TapPoint(const std::vector<Handle<Node>>& candidates) {
  // Aims are the outer loop, so any candidate that is free in its middle wins over an earlier one
  // that is free only near an edge. In a box of 200 by 100, the second aim lies 100 and 15 from
  // the minimum corner.
  for (const Vec2 aim : kAims) {
    for (const Handle<Node>& node : candidates) {
      const Vec2 point = node->ToWorld().Point(node->Box().min + node->Size() * aim);
      if (Reaches(*node, point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> Pilot::PointOf(std::string_view name) const {
  const std::optional<Vec2> point = TapPoint(FindAll(name));
  return point ? std::optional(*point * kCanvasUnitsPerWorldUnit) : std::nullopt;
}

std::vector<Target> Pilot::Targets() const {
  std::vector<Target> targets;
  VisitScreen([&targets](Node& node, int) {
    if (!node.TryGet<Button>() && !node.TryGet<TextField>()) return;
    // Asked for this node alone, so that nodes of the same name each get a point of their own.
    if (const auto point = TapPoint({&node})) targets.push_back({&node, *point * kCanvasUnitsPerWorldUnit});
  });
  return targets;
}

// Like a person, it lets a panel arrive before it aims.
Vec2 Pilot::WaitForTapPoint(std::string_view name) {
  std::optional<Vec2> point;
  const auto isSteady = [&] {
    // Keeps the last look and takes a new one. The first call has nothing to compare with and
    // fails, so at least one frame passes; a node that is covered in between starts the comparison
    // over.
    const auto before = std::exchange(point, TapPoint(FindAll(name)));
    return before && point && Length(*point - *before) < kStandingStill;
  };
  WaitUntil(isSteady, fmt::format("\"{}\" to be shown, uncovered and interactable", name));
  return *point;
}

void Pilot::Tap(std::string_view name) {
  Press(name);
  Release();
}

void Pilot::TapAt(Vec2 point) {
  PutFinger(_finger = ToWorld(point));
  // Press and lift need a frame each, or the game would never see the finger down.
  Step();
  Release();
}

void Pilot::Press(std::string_view name) {
  _finger = WaitForTapPoint(name);
  PutFinger(_finger);
  Step();
}

void Pilot::Release() {
  LiftFinger(_finger);
  Step();
}

void Pilot::Drag(Vec2 from, Vec2 to) {
  PutFinger(ToWorld(from));
  // Twelve frames of even movement, then eight at the end point, where the share is clamped to 1;
  // frame 6 is half way. Stepping before each move lets the press be seen at the starting point
  // first.
  for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
    Step();
    _finger = ToWorld(Lerp(from, to, Clamp01(static_cast<float>(frame) / kDragFrames)));
    Input::Move(Input::kMouseFinger, _finger);
  }
  Release();
}

void Pilot::ScrollTo(std::string_view name) {
  const Handle<Node> target = Find(name);
  const Handle<ScrollView> view = target->FindAbove<ScrollView>();
  if (!view) Fail(fmt::format("\"{}\" is in no scroll view", name));

  for (int turn = 0; turn < kMostWheelTurns; ++turn) {
    const Vec2 centre = WorldCentre(*view->GetNode());
    const Vec2 before = WorldCentre(*target);
    // Positive when the target lies further on: to the right, or below the centre, as y grows
    // upwards. The wheel is then turned by -1, otherwise by 1.
    const float ahead = view->IsHorizontal() ? before.x - centre.x : centre.y - before.y;
    if (std::abs(ahead) < kNearEnough) return;
    Input::TurnWheel(centre, ahead > 0 ? -1 : 1);
    Run(kScrollSettleSeconds);
    // The turn moved nothing, so the view is at its end and the target as near the middle as it
    // gets. That is no failure.
    if (Length(WorldCentre(*target) - before) < kStandingStill) return;
  }
}

void Pilot::Type(std::string_view text) {
  SendText(text);
  Step();
}

// The defaults for a pilot without a real mouse and keyboard; an override gets the same world
// units.
void Pilot::PutFinger(Vec2 point) {
  Input::Press(Input::kMouseFinger, point);
}

void Pilot::LiftFinger(Vec2 point) {
  Input::Release(Input::kMouseFinger, point);
}

void Pilot::SendText(std::string_view text) {
  Input::Type(std::string(text));
}

}  // namespace brisquel
