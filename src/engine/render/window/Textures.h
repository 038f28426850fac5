#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/window/Atlas.h"

namespace brisquel {

// A window's sprites and letters, each uploaded at its first use. Assets know nothing of it, so either may go first.
class Textures {
 public:
  struct Picture {
    // Has no texture when there is nothing to draw.
    TextureRegion region;
    // Of a letter, as in Font::Glyph.
    Rect box;
    std::weak_ptr<const void> asset;
  };

  explicit Textures(SDL_Renderer* renderer) : _renderer(renderer), _atlas(renderer) {}

  // The smallest level that is sharp at that many pixels to a unit of the sprite.
  static int LevelFor(const Sprite& sprite, float pixelsPerUnit);
  const Picture& OfSprite(const Sprite& sprite, int level);
  const Picture& OfLetter(const Font& font, char32_t letter, int pixelSize, float spread);

  // Between frames: frees the pictures whose assets are gone.
  void Sweep();

 private:
  struct Key {
    const void* asset;
    int size;
    char32_t letter = 0;
    int spread = 0;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  SDL_Renderer* _renderer;
  Atlas _atlas;
  std::unordered_map<Key, Picture, KeyHash> _pictures;
};

}  // namespace brisquel
