#include "engine/render/text/Spread.h"

#include <algorithm>
#include <cmath>

namespace brisquel {
namespace {

constexpr int kFull = UINT8_MAX;

// For each pixel around the pen's centre: how far within its rim it lies, in coverage.
std::vector<int> MakePen(float radius, int reach) {
  std::vector<int> pen;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) pen.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
  }
  return pen;
}

bool IsEdge(const uint8_t* pixel, int width) {
  return *pixel > 0 && std::min({pixel[0], pixel[-1], pixel[1], pixel[-width], pixel[width]}) < kFull;
}

}  // namespace

Coverage Spread(const Coverage& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  const std::vector<int> pen = MakePen(radius, reach);
  Coverage grown = shape;

  // The more of an edge pixel is covered, the farther out the true edge lies.
  const auto dab = [&](int x, int y, int covered) {
    for (int row = 0; row < side; ++row) {
      uint8_t* target = grown.Row(y - reach + row) + x - reach;
      const int* depths = &pen[row * side];
      for (int column = 0; column < side; ++column)
        target[column] = std::max<int>(target[column], std::min(depths[column] + covered, kFull));
    }
  };
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (const uint8_t* pixel = shape.Row(y) + x; IsEdge(pixel, shape.width)) dab(x, y, *pixel);
    }
  }
  return grown;
}

}  // namespace brisquel
