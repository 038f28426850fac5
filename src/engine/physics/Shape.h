#pragma once

#include "engine/base/Math.h"

namespace brisquel {

// A circle or a turned box, in world units.
struct Shape {
  static Shape Circle(Vec2 centre, float radius);
  static Shape Box(const Affine& toWorld, Vec2 centre, Vec2 size);

  bool Overlaps(const Shape& other) const;

  Vec2 centre{};
  // Half the size of the upright box around it.
  Vec2 reach{};
  // A circle has only a radius. A box has only the ways from its centre to the middles of two sides.
  float radius = 0;
  Vec2 halfX{};
  Vec2 halfY{};
};

}  // namespace brisquel
