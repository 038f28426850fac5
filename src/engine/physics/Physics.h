#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class b2World;

namespace brisquel {

class Body;

// Steps the bodies, and tells colliders what they touch.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;
  static constexpr float kStepSeconds = 0.02f;

  Physics();
  ~Physics();

  // The enabled colliders of active nodes there, oldest first.
  static std::vector<Handle<Collider>> OverlapPoint(Vec2 worldPoint) { return OverlapCircle(worldPoint, 0); }
  static std::vector<Handle<Collider>> OverlapCircle(Vec2 worldCentre, float radius);
  // That component of each of their nodes that has one.
  template <class T>
  static std::vector<Handle<T>> OverlapCircle(Vec2 worldCentre, float radius) {
    std::vector<Handle<T>> found;
    for (const Handle<Collider>& collider : OverlapCircle(worldCentre, radius)) {
      if (const Handle<T> component = collider->GetNode()->template TryGet<T>()) found.push_back(component);
    }
    return found;
  }

  // The time scale changes how often steps run, never their size.
  void Advance(float gameSeconds);

 private:
  friend class Body;
  friend class Collider;

  void Step();
  void ReportContacts();

  std::unique_ptr<b2World> _world;
  // Only those that are running.
  std::vector<Body*> _bodies;
  std::vector<Collider*> _colliders;
  double _unspentSeconds = 0;
};

}  // namespace brisquel
