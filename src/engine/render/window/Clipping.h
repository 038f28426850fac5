#pragma once

#include <span>
#include <vector>

#include "engine/render/window/Mesh.h"

namespace brisquel {

// The part of a convex polygon of one colour that lies within the rectangle.
std::vector<Mesh::Vertex> ClipPolygon(std::span<const Mesh::Vertex> corners, Rect clip);

}  // namespace brisquel
