#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace brisquel {

// A picture within a texture, which lives as long as any of its regions.
struct TextureRegion {
  std::shared_ptr<SDL_Texture> texture;
  // From the picture's bottom left to its top right.
  Rect uv;
  bool inAtlas = false;
};

// Uploads pictures. Small ones share pages, so that many are drawn in one call.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer* renderer) : _renderer(renderer) {}

  TextureRegion Add(const Bitmap& bitmap);
  int PagesOpened() const { return _pagesOpened; }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  std::shared_ptr<SDL_Texture> NewTexture(int width, int height) const;
  Shelf& ShelfFor(int width, int height);

  SDL_Renderer* _renderer;
  std::shared_ptr<SDL_Texture> _page;
  std::vector<Shelf> _shelves;
  int _pagesOpened = 0;
};

}  // namespace brisquel
