#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace brisquel {

// A sensor that follows its node as it is drawn. One that is disabled or hidden touches and contains nothing.
class Collider : public Component {
 public:
  using Contact = Event<Handle<Collider>>;

  bool Contains(Vec2 worldPoint) const;
  virtual Shape WorldShape() const = 0;

  // Fired with the other collider, after a step. Being hidden, disabled or destroyed is an exit, at once.
  Contact& Entered() { return _entered; }
  Contact& Stayed() { return _stayed; }
  Contact& Exited() { return _exited; }

 protected:
  void Configure(const Props& props) override;
  // In the node's space.
  Vec2 Centre() const { return GetNode()->Box().Centre() + _offset; }

 private:
  friend class Physics;

  void OnEnable() final;
  void OnDisable() final;

  bool IsWatched() const;
  void ReportContacts(const std::vector<Handle<Collider>>& overlapping);
  void Leave(const Handle<Collider>& other);

  Vec2 _offset{};
  Contact _entered;
  Contact _stayed;
  Contact _exited;
  // Kept only while it is watched.
  std::vector<Handle<Collider>> _touching;
};

// Under an uneven scale it stays a circle, of the larger scale.
class CircleCollider final : public Collider {
 public:
  float Radius() const;
  void SetRadius(float radius) { _radius = radius; }
  Shape WorldShape() const override;

 private:
  void Configure(const Props& props) override;

  std::optional<float> _radius;
};

class BoxCollider final : public Collider {
 public:
  Shape WorldShape() const override;

 private:
  void Configure(const Props& props) override;

  std::optional<Vec2> _size;
};

}  // namespace brisquel
