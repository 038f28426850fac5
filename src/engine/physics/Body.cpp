/*
 * Lets Box2D work out a body's motion and adds it to the scene node in shares. BeginStep loads the
 * velocities and force into the Box2D body, and EndStep reads back how far it went. CatchUp then
 * spreads that travel over the frames until the next step. The node's own position never enters
 * the simulation.
 */
#include "engine/physics/Body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/assets/Props.h"
#include "engine/base/Shared.h"
#include "engine/physics/Physics.h"

namespace brisquel {

void Body::Configure(const Props& props) {
  _gravityScale = props.Float("gravity", 1);
  _velocity = props.Vector("velocity");
  _spin = props.Float("spin");
  _simulated = props.Flag("simulated", true);
}

void Body::SetVelocity(Vec2 velocity) {
  _velocity = velocity;
  // Dropping the rest of the last step's travel keeps CatchUp from carrying the node further.
  if (velocity == Vec2{}) _travel = {};
}

void Body::SetAngularVelocity(float degrees) {
  _spin = degrees;
  if (degrees == 0) _turn = 0;
}

void Body::SetSimulated(bool simulated) {
  _simulated = simulated;
  if (simulated) return;
  // CatchUp still runs for a body that is not simulated, so there must be no motion left to give.
  _travel = {};
  _turn = 0;
}

void Body::OnEnable() {
  auto& physics = Shared<Physics>();
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.allowSleep = false;
  _body = physics._world->CreateBody(&definition);
  const b2MassData unitMass{1, b2Vec2_zero, 0};
  _body->SetMassData(&unitMass);
  physics._bodies.push_back(this);
}

void Body::OnDisable() {
  auto& physics = Shared<Physics>();
  std::erase(physics._bodies, this);
  physics._world->DestroyBody(std::exchange(_body, nullptr));
  _travel = {};
  _turn = 0;
}

// Every step starts from the origin, so that where the body ends up is how far it went.
void Body::BeginStep() {
  // Gives the node what is left of the last step before EndStep overwrites it.
  CatchUp(1);
  _body->SetEnabled(_simulated);
  if (!_simulated) return;
  _body->SetTransform(b2Vec2_zero, 0);
  _body->SetGravityScale(_gravityScale);
  _body->SetLinearVelocity({_velocity.x, _velocity.y});
  _body->SetAngularVelocity(Radians(_spin));
  _body->ApplyForceToCenter({_force.x, _force.y}, true);
  _force = {};
}

void Body::EndStep() {
  if (!_simulated) return;
  _velocity = {_body->GetLinearVelocity().x, _body->GetLinearVelocity().y};
  _travel = {_body->GetPosition().x, _body->GetPosition().y};
  _turn = Degrees(_body->GetAngle());
  _shown = 0;
}

void Body::CatchUp(float share) {
  // Only the difference is applied: after a share of 0.25, a share of 0.75 adds half of the
  // travel.
  const float more = share - std::exchange(_shown, share);
  if (more == 0) return;
  Node& node = *GetNode();
  const Handle<Node> parent = node.Parent();
  // The travel is in world space and the position in the parent's, so it is converted with the
  // parent's transform of the moment.
  node.SetPosition(node.Position() + more * (parent ? parent->ToWorld().Inverse().Vector(_travel) : _travel));
  node.SetRotation(node.Rotation() + more * _turn);
}

}  // namespace brisquel
