/*
 * Draws the batches in their stored order, passing SDL the vertices in place, which works only
 * while Vertex matches SDL_Vertex in layout.
 */
#include "engine/render/window/Mesh.h"

#include <SDL_render.h>

namespace brisquel {

static_assert(sizeof(Mesh::Vertex) == sizeof(SDL_Vertex));

void Mesh::Submit(SDL_Renderer* renderer) const {
  // The colours already contain their alpha, so they are added whole: white at half alpha is
  // stored as 0.5 and gives 0.5 over black, where ordinary alpha blending would give 0.25.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  for (const Batch& batch : batches) {
    const SDL_BlendMode mode = batch.blended ? premultiplied : SDL_BLENDMODE_NONE;
    // SDL_RenderGeometry takes the blend mode from the texture, or from the renderer's draw mode
    // when there is none.
    batch.texture ? SDL_SetTextureBlendMode(batch.texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, batch.texture, reinterpret_cast<const SDL_Vertex*>(&vertices[batch.first]),
                       batch.count, nullptr, 0);
  }
}

}  // namespace brisquel
