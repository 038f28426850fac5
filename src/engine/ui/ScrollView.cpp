/*
 * Slides content by the distance that its ScrollMotion keeps, and makes the edge fades and the
 * thumb match. Every LateUpdate measures the range, advances the motion and applies it. Touches
 * and the wheel only steer the motion; nothing moves on screen until Apply, which also reports the
 * change, first to the bound call and then to the listeners.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/ui/Layout.h"

namespace brisquel {
namespace {

constexpr float kWheelNotch = 200;
// In multiples of its thickness.
constexpr float kShortestThumb = 3;
// How far in from an edge, beyond which the list goes on, its rows fade out.
constexpr float kEdgeFade = 90;
// A short window keeps most of its rows whole.
constexpr float kMostFadedShare = 1.0f / 6;

}  // namespace

void ScrollView::Configure(const Props& props) {
  Control::Configure(props);
  _horizontal = props.Choice<bool>("direction", {"vertical", "horizontal"});
  _contentPath = props.String("content");
  _thumbPath = props.String("thumb");
  _fade = props.Float("fade", kEdgeFade);
  _call = BoundCall(props);
}

void ScrollView::Awake() {
  const Handle<Node> window = Content()->Parent();
  if (!window->TryGet<Mask>()) window->Add<Mask>();
  // The gaps between the rows must take a drag too.
  if (!GetNode()->TryGet<Graphic>()) GetNode()->Add<Image>()->SetColor(kClear);
}

Handle<Node> ScrollView::Content() const {
  return _contentPath.empty() ? ChildAt(0) : Child(_contentPath);
}

float ScrollView::NormalisedPosition() const {
  // With nothing to scroll the list counts as being at its start, which is 1 vertically and 0
  // horizontally.
  const float share = _motion.Range() > 0 ? _motion.Distance() / _motion.Range() : 0;
  return _horizontal ? share : 1 - share;
}

void ScrollView::SetNormalisedPosition(float position) {
  Measure();
  // The vertical share is turned round because distance grows downwards: position 0.25 in a range
  // of 800 jumps to 600.
  _motion.JumpTo(_motion.Range() * Clamp01(_horizontal ? position : 1 - position));
  Apply();
}

void ScrollView::ScrollTo(const Handle<Node>& node) {
  Measure();
  // Puts the content where the motion says it is, since the middles below are read from where the
  // nodes really stand.
  Apply();
  const Handle<Node> window = Content()->Parent();
  const auto middle = [this](const Node& of) { return Along(of.ToWorld().Point(of.Box().Centre())); };
  // A node 300 below the window's middle lies 300 less along the axis, so the distance grows by
  // 300, as far as the range allows.
  _motion.JumpTo(std::clamp(_motion.Distance() + middle(*window) - middle(*node), 0.0f, _motion.Range()));
  Apply();
}

void ScrollView::LateUpdate() {
  Measure();
  _motion.Advance(Time::RealDelta());
  Apply();
}

float ScrollView::Along(Vec2 worldPoint) const {
  return _horizontal ? -ToLocal(worldPoint).x : ToLocal(worldPoint).y;
}

void ScrollView::HandlePress(Vec2 point) {
  _motion.Grab();
  _grabbedAlong = Along(point);
  _gain = 1;
  if (_thumbPath.empty()) return;
  const Handle<Node> thumb = Child(_thumbPath);
  const float travel = (thumb->Parent()->Size() - thumb->Size())[Axis()];
  // Scales the finger's travel so that the thumb keeps up with it. A thumb of 100 in a track of
  // 500 can travel 400; with a range of 1200 the gain is -3, and 10 down moves the list on by 30.
  if (travel > 0 && thumb->Box().Contains(thumb->ToWorld().Inverse().Point(point))) _gain = -_motion.Range() / travel;
}

void ScrollView::HandleMove(Vec2 point) {
  // By the thumb the gain is zero or negative, never 1. Passing no time then leaves the speed at
  // the zero set by Grab, so the list does not glide on when let go.
  _motion.DragBy((Along(point) - _grabbedAlong) * _gain, _gain == 1 ? Time::RealDelta() : 0);
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  // A drag mostly across the axis is refused, which lets a list around this one that runs the
  // other way take it.
  return std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
}

bool ScrollView::HandleWheel(float notches) {
  _motion.GlideBy(-notches * kWheelNotch);
  // A list with nothing to scroll lets the turn pass to a control around it.
  return _motion.Range() > 0;
}

void ScrollView::Measure() {
  const Handle<Node> content = Content();
  // Settled first, as the layout may change the size that the range is taken from.
  if (const auto layout = content->TryGet<Layout>(); layout && layout->IsEnabled()) layout->Settle();
  // Content 1200 long in a window of 400 gives a range of 800. Shorter content gives a negative
  // number, which SetRange raises to 0.
  _motion.SetRange((content->Size() * content->Scale() - content->Parent()->Size())[Axis()]);
}

void ScrollView::Apply() {
  const Handle<Node> content = Content();
  const Rect window = content->Parent()->Box();
  Vec2 position = content->Position();
  if (_horizontal) {
    position.x = window.min.x - content->Box().min.x * content->Scale().x - _motion.Distance();
  } else {
    // At distance 0 the content's top meets the window's top. Its box is relative to its position
    // and unscaled, hence the scale.
    position.y = window.max.y - content->Box().max.y * content->Scale().y + _motion.Distance();
  }
  content->SetPosition(position);
  FadeEdges(*content->Parent());
  if (!_thumbPath.empty()) PlaceThumb(*Child(_thumbPath));

  // The new distance is stored before anyone is told, so a handler that leads back here does not
  // report it again.
  if (std::exchange(_reported, _motion.Distance()) == _motion.Distance()) return;
  Guarded([this] { _call.Invoke(*GetNode()); });
  _changed.Fire(NormalisedPosition());
}

// An edge fades in as the list moves away from it, so that a row is never cut off without a hint.
void ScrollView::FadeEdges(Node& window) const {
  const auto mask = window.TryGet<Mask>();
  if (!mask) return;
  // A window 300 high fades over at most 50, not the usual 90.
  const float reach = std::min(_fade, window.Size()[Axis()] * kMostFadedShare);
  const float before = std::clamp(_motion.Distance(), 0.0f, reach);
  const float after = std::clamp(_motion.Range() - _motion.Distance(), 0.0f, reach);
  mask->SetFade(_horizontal ? Margins{.left = before, .right = after} : Margins{.top = before, .bottom = after});
}

// It runs along its parent's box, and is as long as the share of the content that is in view.
void ScrollView::PlaceThumb(Node& thumb) const {
  thumb.SetShown(_motion.Range() > 0);
  if (!thumb.IsShown()) return;
  const int axis = Axis();
  const Rect track = thumb.Parent()->Box();
  const float seen = Content()->Parent()->Size()[axis];

  Vec2 size = thumb.Size();
  // A track of 400 with 400 in view and a range of 1200 gives a thumb of 400 * 400 / 1600 = 100.
  // It stays at least three times as long as it is thick.
  size[axis] = std::max(track.Size()[axis] * seen / (seen + _motion.Range()), size[1 - axis] * kShortestThumb);
  thumb.SetSize(size);
  Vec2 position = thumb.Position();
  // Read after the resize, which changes the thumb's box. The clamp keeps the thumb inside its
  // track while the list is stretched beyond an end.
  position[axis] = (track.min - thumb.Box().min + (track.Size() - size) * Clamp01(NormalisedPosition()))[axis];
  thumb.SetPosition(position);
}

}  // namespace brisquel
