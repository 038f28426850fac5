/*
 * Advances the bodies in steps of fixed size and reports contacts after each one. Time too short
 * for a step is carried over and shown as a share of the last step's motion. Bodies and colliders
 * enter and leave the lists themselves as they are enabled and disabled.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_world.h>

#include "engine/base/Shared.h"
#include "engine/physics/Body.h"

namespace brisquel {

Physics::Physics() : _world(std::make_unique<b2World>(b2Vec2(0, -kGravity))) {
  _world->SetContinuousPhysics(false);
}

Physics::~Physics() = default;

std::vector<Handle<Collider>> Physics::OverlapCircle(Vec2 worldCentre, float radius) {
  const Shape circle = Shape::Circle(worldCentre, radius);
  std::vector<Handle<Collider>> found;
  for (Collider* collider : Shared<Physics>()._colliders) {
    if (collider->WorldShape().Overlaps(circle)) found.push_back(collider);
  }
  return found;
}

void Physics::Advance(float gameSeconds) {
  // With 0.01 s carried over, a frame of 0.035 s makes two steps of 0.02 s and leaves 0.005 s, so
  // the bodies show a quarter of the last step.
  for (_unspentSeconds += gameSeconds; _unspentSeconds >= kStepSeconds; _unspentSeconds -= kStepSeconds) {
    Step();
    // The nodes still stand where this step began, since its motion is given to them only by
    // CatchUp.
    ReportContacts();
  }
  for (Body* body : _bodies) body->CatchUp(static_cast<float>(_unspentSeconds / kStepSeconds));
}

void Physics::Step() {
  // Nothing collides, so there is nothing to iterate on.
  constexpr int kIterations = 1;
  for (Body* body : _bodies) body->BeginStep();
  _world->Step(kStepSeconds, kIterations, kIterations);
  for (Body* body : _bodies) body->EndStep();
}

// Every contact is found before the first listener runs.
void Physics::ReportContacts() {
  std::vector<Shape> shapes;
  shapes.reserve(_colliders.size());
  // Shapes and colliders share their indices, which holds because no listener runs until both
  // loops are done.
  for (const Collider* collider : _colliders) shapes.push_back(collider->WorldShape());

  std::vector<std::pair<Handle<Collider>, std::vector<Handle<Collider>>>> reports;
  for (size_t watcher = 0; watcher < shapes.size(); ++watcher) {
    if (!_colliders[watcher]->IsWatched()) continue;
    // The 0 makes an empty list; the reference is good only until the next report is added.
    auto& overlapping = reports.emplace_back(_colliders[watcher], 0).second;
    for (size_t other = 0; other < shapes.size(); ++other) {
      if (other != watcher && shapes[watcher].Overlaps(shapes[other])) overlapping.push_back(_colliders[other]);
    }
  }
  for (const auto& [watcher, overlapping] : reports) watcher->ReportContacts(overlapping);
}

}  // namespace brisquel
