#pragma once

#include "engine/base/Math.h"

namespace brisquel {

// The use of SDL's video driver: the display's, or the one that needs none.
class Video {
 public:
  // Throws when there is no display.
  explicit Video(bool offscreen);
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video();

  // The largest portrait window that sits well on the display, in points.
  Vec2 FittedSize() const;
  // Whether waiting for the display's refresh still leaves the game its frame rate.
  bool KeepsUp() const;
};

}  // namespace brisquel
