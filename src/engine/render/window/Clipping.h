#pragma once

#include <span>
#include <vector>

#include "engine/render/window/Mesh.h"

namespace brisquel {

// The part of a convex polygon of one colour that lies within the rectangle.
std::vector<Mesh::Vertex> ClipPolygon(std::span<const Mesh::Vertex> corners, Rect clip);
// The part that lies on one side, 1 or -1, of a limit along an axis.
std::vector<Mesh::Vertex> CutPolygon(std::span<const Mesh::Vertex> corners, int axis, float limit, float side);

}  // namespace brisquel
