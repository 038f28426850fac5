#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace brisquel {

// The triangles of one frame, in the order in which they are drawn.
struct Mesh {
  // Laid out like SDL_Vertex: pixels from the top left, a premultiplied colour, and a point of the texture.
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
  };

  // A run of vertices, three to a triangle, that one call draws.
  struct Batch {
    // Null for flat colour.
    SDL_Texture* texture;
    bool blended;
    int first;
    int count;
  };

  void Submit(SDL_Renderer* renderer) const;

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace brisquel
