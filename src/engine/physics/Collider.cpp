/*
 * Tracks which colliders touch and tells listeners when a contact begins, lasts or ends. Physics
 * passes in the current overlaps, and ReportContacts compares them with _touching. Disabling a
 * collider ends its contacts on both sides at once. Circles and boxes differ only in the world
 * shape they build from their node.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Props.h"
#include "engine/base/Shared.h"
#include "engine/physics/Physics.h"

namespace brisquel {

void Collider::Configure(const Props& props) {
  _offset = props.Vector("offset");
}

bool Collider::Contains(Vec2 worldPoint) const {
  return IsRunning() && WorldShape().Overlaps(Shape::Circle(worldPoint, 0));
}

void Collider::OnEnable() {
  Shared<Physics>()._colliders.push_back(this);
}

void Collider::OnDisable() {
  auto& colliders = Shared<Physics>()._colliders;
  std::erase(colliders, this);
  // Gathered before any event fires, because a listener may enable or disable colliders and so
  // change the list being walked.
  std::vector<Handle<Collider>> watchers;
  for (Collider* other : colliders) {
    if (!other->_touching.empty()) watchers.push_back(other);
  }
  for (const Handle<Collider>& watcher : watchers) watcher->Leave(this);
  // Leave erases from _touching, so the loop walks a copy.
  for (const Handle<Collider>& other : std::vector(_touching)) Leave(other);
}

bool Collider::IsWatched() const {
  // Open contacts count as well, so that they are still closed after the last listener has gone.
  return _entered.HasListeners() || _stayed.HasListeners() || _exited.HasListeners() || !_touching.empty();
}

// Any listener may hide either collider, so each contact is checked again at its turn.
void Collider::ReportContacts(const std::vector<Handle<Collider>>& overlapping) {
  for (const Handle<Collider>& other : std::vector(_touching)) {
    if (std::ranges::count(overlapping, other) == 0) Leave(other);
  }
  for (const Handle<Collider>& other : overlapping) {
    if (!IsRunning() || !other->IsRunning()) continue;
    const bool isNew = std::ranges::count(_touching, other) == 0;
    // Recorded before the event, so that a listener that disables the other collider finds a
    // contact to end.
    if (isNew) _touching.push_back(other);
    (isNew ? _entered : _stayed).Fire(other);
  }
}

void Collider::Leave(const Handle<Collider>& other) {
  // Erasing first makes a contact's exit fire once, even if a listener leads back here.
  if (std::erase(_touching, other) > 0) _exited.Fire(other);
}

void CircleCollider::Configure(const Props& props) {
  Collider::Configure(props);
  if (props.Has("radius")) _radius = props.Float("radius");
}

float CircleCollider::Radius() const {
  // Without a set radius, a node of 40 by 20 gets 10.
  return _radius ? *_radius : std::min(GetNode()->Size().x, GetNode()->Size().y) / 2;
}

Shape CircleCollider::WorldShape() const {
  const Affine toWorld = GetNode()->ToWorld();
  const Vec2 scale = toWorld.Scale();
  // A radius of 10 under a scale of 2 by 3 becomes 30.
  return Shape::Circle(toWorld.Point(Centre()), Radius() * std::max(scale.x, scale.y));
}

void BoxCollider::Configure(const Props& props) {
  Collider::Configure(props);
  if (props.Has("size")) _size = props.Vector("size");
}

Shape BoxCollider::WorldShape() const {
  return Shape::Box(GetNode()->ToWorld(), Centre(), _size.value_or(GetNode()->Size()));
}

}  // namespace brisquel
