#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace brisquel {

// Flies its node, with a mass of 1 and no drag. It adds its motion to wherever the node is, so code may move, turn or
// re-parent the node at any time. While hidden or not simulated it stands still and keeps its velocities.
class Body final : public Component {
 public:
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale) { _gravityScale = scale; }

  // World units a second. Stopping leaves the node exactly where it is drawn.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity);
  // Degrees a second, counter-clockwise.
  void SetAngularVelocity(float degrees);
  // Acts for the next step that this body takes, however much later that is.
  void AddForce(Vec2 force) { _force += force; }
  void ClearForces() { _force = {}; }

  void SetSimulated(bool simulated);

 private:
  friend class Physics;

  void Configure(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

  void BeginStep();
  void EndStep();
  // Brings the node up to that share of the last step.
  void CatchUp(float share);

  b2Body* _body = nullptr;
  float _gravityScale = 1;
  Vec2 _velocity{};
  float _spin = 0;
  Vec2 _force{};
  bool _simulated = true;

  // The last step's motion, and the share of it that the node has been given.
  Vec2 _travel{};
  float _turn = 0;
  float _shown = 1;
};

}  // namespace brisquel
