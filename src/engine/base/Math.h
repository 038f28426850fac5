#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

namespace brisquel {

using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr Vec2 kCanvasSize{1080, 1920};

constexpr float Radians(float degrees) {
  return degrees * kPi / 180;
}
constexpr float Degrees(float radians) {
  return radians * 180 / kPi;
}
// Not-a-number, as from 0 / 0, gives 0.
constexpr float Clamp01(float value) {
  return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
constexpr T Lerp(T from, T to, float amount) {
  return from + (to - from) * amount;
}

inline float Length(Vec2 vector) {
  return std::hypot(vector.x, vector.y);
}
// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Length(to - from);
  return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Maps points of one space into another: where its two axes and its origin land.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  Vec2 Point(Vec2 point) const { return origin + Vector(point); }
  Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Scale() const { return {Length(x), Length(y)}; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  // A space scaled to nothing has no inverse; there every point maps to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

}  // namespace brisquel
