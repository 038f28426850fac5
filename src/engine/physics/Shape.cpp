/*
 * Tests circles and turned boxes for overlap in world space. Upright bounds rule out distant pairs
 * cheaply, and Box2D's distance routine settles the others. Both kinds share one struct: a circle
 * has no half axes, and a box has no radius.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>
#include <glm/common.hpp>

namespace brisquel {
namespace {

using Corners = std::array<b2Vec2, 4>;

// The proxy points into the corners.
b2DistanceProxy Proxy(const Shape& shape, Corners& corners) {
  const auto corner = [&](float x, float y) {
    const Vec2 point = shape.centre + shape.halfX * x + shape.halfY * y;
    return b2Vec2(point.x, point.y);
  };
  corners = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  b2DistanceProxy proxy;
  // A circle is one point with a radius. With radius 0 it passes four equal corners, which still
  // stand for a point.
  proxy.Set(corners.data(), shape.radius > 0 ? 1 : static_cast<int>(corners.size()), shape.radius);
  return proxy;
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
  return {.centre = centre, .reach = {radius, radius}, .radius = radius};
}

Shape Shape::Box(const Affine& toWorld, Vec2 centre, Vec2 size) {
  const Vec2 halfX = toWorld.x * size.x / 2.0f;
  const Vec2 halfY = toWorld.y * size.y / 2.0f;
  // A square of side 2 turned by 45 degrees has half axes of about (0.71, 0.71) and (-0.71, 0.71),
  // so it reaches 1.41 each way.
  return {.centre = toWorld.Point(centre), .reach = glm::abs(halfX) + glm::abs(halfY), .halfX = halfX, .halfY = halfY};
}

bool Shape::Overlaps(const Shape& other) const {
  constexpr float kTouching = 1e-4f;
  const Vec2 gap = glm::abs(centre - other.centre) - reach - other.reach;
  // Written as a negation so that a NaN counts as apart.
  if (!(gap.x <= 0 && gap.y <= 0)) return false;

  Corners corners, otherCorners;
  const b2Transform inPlace(b2Vec2_zero, b2Rot(0));
  const b2DistanceInput input{Proxy(*this, corners), Proxy(other, otherCorners), inPlace, inPlace, true};
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < kTouching;
}

}  // namespace brisquel
