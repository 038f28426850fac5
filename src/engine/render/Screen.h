#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace brisquel {

// What the game may ask of the window. All of it works without one.
class Screen {
 public:
  // Of the game's picture, without the margins around it. Without a window it is the canvas's size.
  static Vec2 PixelSize();
  // Of the whole window, margins included, in world units.
  static Rect WorldBounds();

  // Loads pictures ahead of their first draw, so that it does not stall.
  static void Warm(const Sprite& sprite);
  static void Warm(const Template& source);
};

}  // namespace brisquel
