#pragma once

#include "engine/base/Math.h"

namespace brisquel {

// What the camera sees, in world units.
constexpr Vec2 kViewCorner{kCanvasSize.x / kCanvasUnitsPerWorldUnit / 2, kCanvasSize.y / kCanvasUnitsPerWorldUnit / 2};
constexpr Rect kView{{-kViewCorner.x, -kViewCorner.y}, kViewCorner};
constexpr Affine kCanvasToWorld{{1 / kCanvasUnitsPerWorldUnit, 0}, {0, 1 / kCanvasUnitsPerWorldUnit}};
// Beyond the edge of any window.
constexpr Rect kEverywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};

// Where and how a node appears: all that it inherits from its ancestors.
struct Placement {
  Affine toWorld;
  // In world units.
  Rect clip = kView;
  // Within the clip, what lies outside this fades out toward the clip's edges.
  Rect solid = kEverywhere;
  float alpha = 1;
  int order = 0;
  // The length of a canvas unit in the node's own units.
  float canvasUnit = 1 / kCanvasUnitsPerWorldUnit;
};

// The upright rectangle around a transformed one.
inline Rect BoundsOf(Rect box, const Affine& transform) {
  const Vec2 centre = transform.Point(box.Centre());
  const Vec2 across = transform.x * (box.Size().x / 2);
  const Vec2 up = transform.y * (box.Size().y / 2);
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {centre - reach, centre + reach};
}

inline Rect Overlap(Rect first, Rect second) {
  return {{std::max(first.min.x, second.min.x), std::max(first.min.y, second.min.y)},
          {std::min(first.max.x, second.max.x), std::min(first.max.y, second.max.y)}};
}

inline bool HasArea(Rect box) {
  return box.min.x < box.max.x && box.min.y < box.max.y;
}

inline float Area(Rect box) {
  return HasArea(box) ? box.Size().x * box.Size().y : 0;
}

inline bool Encloses(Rect outer, Rect inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace brisquel
