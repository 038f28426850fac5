/*
 * Small helpers that act on the node or body they are given and keep no state.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"

// The small movements that all pops share.
namespace brisquel::pop_motion {

inline void Spin(Node& node) {
  constexpr float kDegreesPerSecond = 100;
  // Scaled by the frame time, so the speed does not depend on the frame rate: 0.02 seconds turn it
  // by 2 degrees.
  node.SetRotation(node.Rotation() + kDegreesPerSecond * Time::Delta());
}

inline void MirrorAtRandom(Node& node) {
  // Multiplying keeps the node's size.
  if (Random::Coin()) node.SetScale(node.Scale() * Vec2{-1, 1});
}

inline void TurnAtRandom(Node& node) {
  constexpr int kFullTurn = 360;
  node.SetRotation(static_cast<float>(Random::Int(0, kFullTurn - 1)));
}

inline void Stop(Body& body) {
  // Gravity goes too, or the stopped body would start to fall again.
  body.SetGravityScale(0);
  body.SetVelocity({});
  body.SetAngularVelocity(0);
  body.ClearForces();
}

}  // namespace brisquel::pop_motion
