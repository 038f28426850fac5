/*
 * Uploads a bitmap either to a texture of its own or, when neither side exceeds 140 pixels, to a
 * shared page filled in horizontal shelves. For a small one, Add pads it, takes a shelf with room
 * from ShelfFor, copies it in and moves the shelf's used width on. When a page has no room for a
 * new shelf, another page replaces it, and the old one lives on through the regions that still
 * hold it.
 */
#include "engine/render/window/Atlas.h"

#include <SDL_render.h>

#include "engine/base/Error.h"

namespace brisquel {
namespace {

// Small enough that opening a page does not stall a frame under software OpenGL.
constexpr int kPageSide = 512;
constexpr int kLargestSharedSide = 140;
constexpr int kShelfStep = 16;

// With its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& source) {
  Bitmap padded(source.width + 2, source.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // A source 20 rows high gives 22: y from 0 to 21 reads rows 0, 0, 1 and so on up to 19, 19.
    const Bitmap::Pixel* row = &source.At(0, std::clamp(y - 1, 0, source.height - 1));
    padded.At(0, y) = row[0];
    std::copy_n(row, source.width, &padded.At(1, y));
    padded.At(padded.width - 1, y) = row[source.width - 1];
  }
  return padded;
}

void Upload(SDL_Texture* texture, int left, int top, const Bitmap& bitmap) {
  const SDL_Rect area{left, top, bitmap.width, bitmap.height};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.Pitch());
}

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) > kLargestSharedSide) {
    const auto texture = NewTexture(bitmap.width, bitmap.height);
    Upload(texture.get(), 0, 0, bitmap);
    return {texture, {{0, 1}, {1, 0}}};
  }

  const Bitmap padded = Padded(bitmap);
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  Upload(_page.get(), shelf.used, shelf.top, padded);
  // Skips the padding, and v grows downwards, so the bottom has the larger v. A 30x20 bitmap on a
  // fresh page spans (1, 21) to (31, 1).
  const Vec2 bottomLeft(shelf.used + 1, shelf.top + 1 + bitmap.height);
  const Vec2 topRight = bottomLeft + Vec2(bitmap.width, -bitmap.height);
  shelf.used += padded.width;
  return {_page, {bottomLeft / float{kPageSide}, topRight / float{kPageSide}}, true};
}

std::shared_ptr<SDL_Texture> Atlas::NewTexture(int width, int height) const {
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw Error("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, SDL_DestroyTexture};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  // Rounded up so that bitmaps of nearly equal height share a shelf: 33 becomes 48, and 48 stays
  // 48.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
  }

  // Without shelves this starts at the page's end, so the first call opens a page by the same test
  // as a full one.
  int top = _shelves.empty() ? kPageSide : _shelves.back().top + _shelves.back().height;
  if (top + height > kPageSide) {
    _page = NewTexture(kPageSide, kPageSide);
    _shelves.clear();
    ++_pagesOpened;
    top = 0;
  }
  // The reference holds only until another shelf is added, since the vector may move its elements.
  return _shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace brisquel
