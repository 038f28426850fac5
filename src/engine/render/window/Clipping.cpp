/*
 * Clips a convex polygon by one limit at a time: ClipPolygon chains four calls of CutPolygon, each
 * working on the corners that the one before kept. A polygon wholly outside becomes an empty list,
 * which the remaining cuts pass on.
 */
#include "engine/render/window/Clipping.h"

namespace brisquel {

std::vector<Mesh::Vertex> CutPolygon(std::span<const Mesh::Vertex> corners, int axis, float limit, float side) {
  std::vector<Mesh::Vertex> kept;
  kept.reserve(corners.size() + 1);
  for (size_t index = 0; index < corners.size(); ++index) {
    const Mesh::Vertex& from = corners[index];
    const Mesh::Vertex& to = corners[(index + 1) % corners.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // Negative only when the ends lie on opposite sides, so a corner on the limit is not added
    // twice and the divisor is not zero. Depths 3 and -1 give a share of 0.75.
    if (fromDepth * toDepth < 0) {
      const float share = fromDepth / (fromDepth - toDepth);
      kept.push_back({Lerp(from.position, to.position, share), from.color, Lerp(from.uv, to.uv, share)});
    }
  }
  return kept;
}

std::vector<Mesh::Vertex> ClipPolygon(std::span<const Mesh::Vertex> corners, Rect clip) {
  const auto across = CutPolygon(CutPolygon(corners, 0, clip.min.x, 1), 0, clip.max.x, -1);
  return CutPolygon(CutPolygon(across, 1, clip.min.y, 1), 1, clip.max.y, -1);
}

}  // namespace brisquel
