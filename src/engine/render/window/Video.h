#pragma once

#include "engine/base/Math.h"

namespace brisquel {

// SDL's video driver: the display's, or the one that needs none.
class Video {
 public:
  // The first call chooses for the rest of the process. Throws when there is no display.
  static void Start(bool offscreen);

  // The largest portrait window that sits well on the display, in points.
  static Vec2 FittedSize();
  // Whether waiting for the display's refresh still leaves the game its frame rate.
  static bool KeepsUp();
};

}  // namespace brisquel
